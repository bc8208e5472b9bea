/*
 * Registers touch areas as virtual keys and draws their pictures, both from one table. The areas
 * are scaled up from GUI pixels, while the pictures are placed in GUI pixels as they stand. Each
 * draw asks anew which keys a text box leaves visible.
 */
#include "core/touch_keys.h"

#include "assets/sprites/interface.h"
#include "core/roles.h"

namespace vexmoor {

namespace {

struct TouchKey {
    Key key;
    Point corner;  // in the 320x240 GUI layer
    Size size;
    Point centre;  // of its picture
};

// In the order of their pictures.
constexpr std::array<TouchKey, 7> touch_keys{{
    {Key::up, {12, 139}, {96, 32}, {60, 155}},
    {Key::down, {12, 189}, {96, 32}, {60, 205}},
    {Key::left, {14, 116}, {32, 96}, {30, 180}},
    {Key::right, {74, 116}, {32, 96}, {90, 180}},
    {Key::z, {284, 164}, {32, 32}, {300, 180}},
    {Key::x, {244, 164}, {32, 32}, {260, 180}},
    {Key::c, {284, 14}, {32, 32}, {300, 30}},
}};

// Text at the top hides C, and a displayed box elsewhere hides the arrows, except in battle. C
// also needs an Avatar in the world.
bool is_shown(const Game& game, Key key) {
    const auto* text = game.world.find<TextOnScreen>();
    if (key == Key::z || key == Key::x) return true;
    if (key == Key::c) return (text == nullptr || !text->is_at_top()) && game.world.any<Avatar>();
    return text == nullptr || text->is_at_top() || !text->is_displayed() ||
           game.room() == rm_Battle;
}

}  // namespace

void register_touch_keys(Game& game) {
    constexpr int zoom = screen_size.width / overworld_view.width;
    for (const TouchKey& touch : touch_keys) {
        game.input.add_virtual_key(
            touch.key,
            Box::of({touch.size.width * zoom, touch.size.height * zoom}, touch.corner * zoom));
    }
}

void draw_touch_keys(Game& game) {
    for (int frame = 0; const TouchKey& touch : touch_keys) {
        if (is_shown(game, touch.key)) game.canvas.sprite(spr_MobileButtons, frame, touch.centre);
        // Counts hidden keys too, so each picture stays with its key: with up hidden, down is
        // still frame 1.
        ++frame;
    }
}

}  // namespace vexmoor
