/*
 * Shows up to four topics and opens a text box with the answer to the chosen one. While the prompt
 * stands, step() moves the cursor and takes Enter or Back; once an answer is open, stop_action_
 * makes it ignore the keys. draw_end() notices that no box is left, opens the prompt again and
 * gives the keys back, so prompt and answers alternate until Back removes the menu together with
 * its box.
 */
#include "dialogue/talk_menu.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/interface.h"
#include "core/keys.h"
#include "dialogue/textbox.h"

namespace vexmoor {

namespace {
constexpr std::array<Point, 4> label_places{{{50, 156}, {190, 156}, {50, 193}, {190, 193}}};
constexpr Point heart_beside_label{-16, 4};
}  // namespace

void multi_dialog(Game& game, TalkOptions options, Pointer prompt) {
    game.world.spawn<MultiDialogBox>({}, std::move(options), prompt);
    game.audio.play(snd_Sel_Switch);
}

MultiDialogBox::MultiDialogBox(TalkOptions options, Pointer prompt)
    : options_(std::move(options)), general_pointer_(prompt) {
    depth = -99999;
}

void MultiDialogBox::step() {
    if (stop_action_) return;
    move_cursor();
    if (CheckPress_Enter(input())) {
        play(snd_Sel_Switch);
        dialogexec(game(), options_.at(selected_).answer);
        stop_action_ = true;
    }
    if (CheckPress_Back(input())) {
        play(snd_Sel_Switch);
        destroy();
        world().destroy_all<Textbox>();
        free_player(game());
    }
}

void MultiDialogBox::move_cursor() {
    const auto select = [&](int option) {
        selected_ = option;
        play(snd_Sel_Switch);
    };
    const auto select_if_present = [&](int option) {
        if (!options_.at(option).label.empty()) select(option);
    };
    // Places 0 and 1 form the upper row, 2 and 3 the lower, so a row is a step of 2 and a column a
    // step of 1. Moving up is not checked for an empty label, so an option below needs one above
    // it.
    if (input().pressed(Key::down) && selected_ < 2) select_if_present(selected_ + 2);
    if (input().pressed(Key::up) && selected_ >= 2) select(selected_ - 2);
    if (input().pressed(Key::right) && selected_ % 2 == 0) select_if_present(selected_ + 1);
    if (input().pressed(Key::left) && selected_ % 2 == 1) select_if_present(selected_ - 1);
}

void MultiDialogBox::draw_end(Canvas& canvas) {
    // This also opens the prompt the first time. It must run before the test below, which uses the
    // box it finds without checking for null.
    if (!text_is_open(game())) {
        stop_action_ = false;
        dialogexec(game(), general_pointer_, Skip::forbidden);
    }
    // A box that has loaded draws its own frame, behind its text.
    if (!world().find<Textbox>()->is_displayed()) {
        canvas.sprite(spr_DialogBox, 1, world().view.corner());
    }
}

void MultiDialogBox::draw_gui(Canvas& canvas) {
    canvas.set_gui_size(overworld_view);
    canvas.sprite(spr_NPCTalkBox, 0, {});
    for (std::size_t i = 0; i < options_.size(); ++i) {
        canvas.text(fnt_MainDeterm, options_[i].label, label_places[i]);
    }
    // With option 1 selected the heart stands at (174, 160), left of the label at (190, 156).
    canvas.sprite(spr_SmallHeart, 0, label_places.at(selected_) + heart_beside_label);
}

}  // namespace vexmoor
