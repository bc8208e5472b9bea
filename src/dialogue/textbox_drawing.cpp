/*
 * Draws an open text box either as a speech bubble or as a box with a portrait, as the current
 * line demands. draw_end() first passes the mouth's frame to the figures that speak. Both forms
 * then take the letters typed so far, have lay_out() place them and draw them one by one, each
 * with its own small offset. Nothing appears before step() has loaded the lines.
 */
#include "assets/sprites/interface.h"
#include "dialogue/layout.h"
#include "dialogue/textbox.h"

namespace vexmoor {

namespace {

// Now and then a letter of the battle's narration twitches.
Point jitter(Random& random) {
    // The chance is taken for each letter at each drawing, so among 40 letters one is picked about
    // every 20 drawings.
    if (!random.one_in(800)) return {};
    return {1.0 * random.integer(-1, 1), 1.0 * random.integer(-1, 1)};
}

}  // namespace

void Textbox::draw_end(Canvas& canvas) {
    if (!display_) return;
    if (dialogbubble()) {
        move_mouths(Speaker::bubble, typing.mouth_frame());
        draw_dialog_bubble(canvas);
    } else {
        // A line drawn without a portrait leaves its speaker's face as it was; the plant has no
        // portrait at all, and moves its mouth all the same.
        const bool lip_syncs = character_ == Speaker::brackle || !dialogsprite_check(spr);
        if (character_ != Speaker::none && lip_syncs) {
            move_mouths(character_, typing.mouth_frame());
        }
        draw_in_box(canvas);
    }
}

void Textbox::draw_in_box(Canvas& canvas) {
    const TextPlace place = text_place(game().room(), !dialogsprite_check(spr),
                                       game().shop.shop_section, game().battle.battleset);
    const Point view = game().room() == rm_Battle ? Point{} : world().view.corner();
    // Frame, text and portrait are all placed from this corner, so they move together. At the top
    // they stand 155 higher: a view corner at y 240 gives 85.
    const Point corner = view - Point{0, 1.0 * posoffset()};
    if (place.framed) canvas.sprite(spr_DialogBox, 0, corner);

    for (const PlacedLetter& placed : lay_out(typing.shown(), typing.font(), place.spacing)) {
        // The twitch is added before scaling, so at a scale of 2 it moves the letter by two
        // pixels.
        const Point offset = placed.offset + (place.jitters ? jitter(random()) : Point{});
        canvas.letter(typing.font(), placed.letter, corner + place.start + offset * place.scale,
                      {.color = placed.color, .scale = place.scale});
    }
    const Portrait portrait = portrait_numbered(spr);
    // The portrait's picture follows the mouth, which goes back to frame 0 when the line is typed.
    canvas.sprite(portrait.picture, typing.mouth_frame(), corner + portrait.place);
}

void Textbox::draw_dialog_bubble(Canvas& canvas) {
    const ParsedLine& parsed = typing.line();
    const auto* battle = world().find<BattleGate>();
    // Outside a battle there is no enemy to point at, and the bubble is anchored to the middle of
    // the view.
    const Point anchor = battle != nullptr
                             ? battle->bubble_anchor(parsed.speech_bubble_enemy_choice)
                             : world().view.box().centre();
    // The bubble looks up the font in the assets, which is done for a rendering canvas only. The
    // letters are laid out in either case, so the wobble advances without one too.
    if (canvas.rendering()) Bubble(parsed, game().assets[typing.font()]).draw(canvas, anchor);

    std::size_t index = 0;
    for (const PlacedLetter& placed : lay_out(typing.shown(), typing.font(), bubble_spacing)) {
        const Point wobble = parsed.text_roll ? wobble_.advance(index++) : Point{};
        canvas.letter(typing.font(), placed.letter,
                      anchor + Bubble::text_start + placed.offset + wobble,
                      {.color = placed.color});
    }
}

}  // namespace vexmoor
