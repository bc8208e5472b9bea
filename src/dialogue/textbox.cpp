/*
 * Runs a text box from its opening to the confirming of its last line. The dialogexec functions
 * stop the player, clear away older boxes and spawn the new one, whose first step loads the lines.
 * After that a step runs the cues, lets TextRun() type and read the keys, and chooses the side of
 * the view. TextRun() starts an alarm when a pause begins, and the alarm calls end_pause();
 * advance() goes on to the next line or hands over to confirm_last_line().
 */
#include "dialogue/textbox.h"

#include "core/keys.h"
#include "dialogue/cues.h"
#include "dialogue/tables.h"

namespace vexmoor {

namespace {

constexpr std::array pause_frames{5, 20, 100};

// The search starts afresh after each removal, so the loop relies on a destroyed box no longer
// being found.
template <class Test>
void remove_boxes(Game& game, Test test) {
    while (auto* box = game.world.find_if<Textbox>(test)) box->destroy();
}

Textbox& open(Game& game, Pointer pointer, Skip skip, bool removes_bubbles) {
    if (auto* player = game.world.find<Avatar>()) {
        player->move = false;
        player->motion.stop();
    }
    remove_boxes(game, [&](const Textbox& box) { return removes_bubbles || !box.dialogbubble(); });
    return game.world.spawn<Textbox>({}, pointer, skip);
}

// The shop is recognised by its keeper's figure, not by the room.
bool in_shop(const Game& game) {
    return game.world.find_if<SpeakingFigure>([](const SpeakingFigure& figure) {
        return figure.speaker() == Speaker::spider_shop;
    }) != nullptr;
}

}  // namespace

Textbox& dialogexec(Game& game, Pointer pointer, Skip skip) {
    return open(game, pointer, skip, false);
}

Textbox& dialogexec_orientation(Game& game, Pointer pointer, Skip skip, BoxSide side) {
    Textbox& box = open(game, pointer, skip, false);
    box.textbox_orientation = side;
    return box;
}

Textbox& dialogexec_executable(Game& game, Pointer pointer, Skip skip) {
    Textbox& box = open(game, pointer, skip, true);
    box.executable = true;
    return box;
}

BoxSide side_away_from_player(const Game& game) {
    const auto* player = game.world.find<Avatar>();
    // With the view at y 200, a player at 321 sends the box to the top and one at 320 leaves it at
    // the bottom, where it also goes when there is no player.
    const bool in_lower_half = player != nullptr && player->y > game.world.view.y + 120;
    return in_lower_half ? BoxSide::top : BoxSide::bottom;
}

Textbox::Textbox(Pointer dialogue, Skip skip) : pointer(dialogue), canskip(skip == Skip::allowed) {
    depth = -50;
}

void Textbox::create() { game().log("Vexmoor - Dialog Box Created"); }

void Textbox::step() {
    if (!display_) {
        dialog_ = CharacterDialog(*this);
        display_ = true;
        begin_line();
    }
    ++frames_open_;
    if (executable) run_cues(*this);
    // A cue may have destroyed this box, which then must not type or open its next line.
    if (!exists()) return;

    const auto* battle = world().find<BattleGate>();
    // In a battle a speech bubble types at any time, while a box waits for the controller's leave.
    if (battle == nullptr || dialogbubble() || battle->lets_text_run()) TextRun();
    place();
}

// Past its last line a dialogue has only empty ones.
Line Textbox::written(int index) const {
    return index < std::ssize(dialog_) ? dialog_[index] : Line{};
}

void Textbox::begin_line() {
    goto_nextline = false;
    // A fresh Typewriter also drops a pause still in progress, but the alarm for it goes on
    // running.
    typing = Typewriter(parse_line(written(line_).text));
    LineVarSet(typing.line());
}

void Textbox::LineVarSet(const ParsedLine& parsed) {
    for (const std::string_view note : parsed.notes) game().log(note);
    if (!parsed.keeps_bubbles) {
        remove_boxes(game(),
                     [&](const Textbox& box) { return &box != this && box.dialogbubble(); });
    }
    unclosable = parsed.unclosable;
    // The toggle outlasts the line: canskip keeps its new value on later lines until something
    // changes it again.
    if (parsed.toggles_skip && !executable) canskip = !canskip;
    spr = written(line_).portrait;
    character_ = in_shop(game()) ? Speaker::spider_shop : portrait_numbered(spr).speaker;
    wobble_ = {};
}

void Textbox::TextRun() {
    if (const auto pause = typing.type(game())) {
        pause_over_.set(pause_frames.at(static_cast<int>(*pause)));
        // Skipping over a hold would lose the retyping that follows it, so it is off until
        // end_pause().
        if (pause == Pause::hold) canskip = false;
    }
    // Enter counts once the line is typed, goto_nextline at once. Both come before the skip, so a
    // line skipped to its end can be confirmed in the next step at the earliest.
    if (goto_nextline || (CheckPress_Enter(input()) && typing.typed())) advance();

    const bool wants_skip = input().held(Key::shift) || input().held(Key::x);
    if (canskip && wants_skip && typing.can_be_skipped()) {
        typing.skip();
        wobble_.spread_to(length());
    }
}

void Textbox::end_pause() {
    if (!typing.end_pause(game())) return;
    std::string& text = dialog_.at(line_).text;
    // The hold is cut from the stored text before the line is typed again, or it would begin anew
    // each time. A line with two holds is typed three times in this way.
    text = without_first_hold(text);
    canskip = true;
    typing.retype(parse_line(text));
    LineVarSet(typing.line());
}

void Textbox::advance() {
    // A line marked no_nextline ignores Enter and waits for goto_nextline. For other lines an
    // empty next line ends the dialogue, even if more lines follow it.
    const bool moves_on =
        typing.line().no_nextline ? goto_nextline : !written(line_ + 1).text.empty();
    if (!moves_on) {
        confirm_last_line();
        return;
    }
    // The mouth is closed before begin_line() puts the next speaker and portrait in place of the
    // old ones.
    move_mouths(character_, 0);
    ++line_;
    begin_line();
}

void Textbox::confirm_last_line() {
    auto* battle = world().find<BattleGate>();
    // A box that may not close stays open, yet the lines below still end the attack if asked to
    // and let the player move.
    if (!unclosable && (battle == nullptr || battle->lets_text_close())) {
        destroy();
        game().dialogue.aftertextbox = true;
    }
    if (typing.line().exit_attack && battle != nullptr) battle->attack_end();
    if (auto* player = world().find<Avatar>()) {
        player->releaseenter = false;
        player->move = true;
    }
}

void Textbox::place() {
    side = textbox_orientation.value_or(world().any<TalkMenu>() ? BoxSide::top
                                                                : side_away_from_player(game()));
}

void Textbox::move_mouths(Speaker speaker, double mouth_frame) const {
    for (SpeakingFigure* figure : world().all<SpeakingFigure>()) {
        if (figure->speaker() == speaker) figure->lip_sync(spr, mouth_frame);
    }
}

}  // namespace vexmoor
