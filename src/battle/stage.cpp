/*
 * Draws the battle's background, the board with its frame, and a fading white cover, and places
 * the view. The black inside and the white frame both read the board's edges afresh on each draw,
 * so they stay together when the board changes. BattleCamera turns the offset shared through Game
 * into the view's position.
 */
#include "battle/stage.h"

#include "battle/battle_handler.h"

namespace vexmoor {

namespace {
constexpr double frame_width = 4;
constexpr Point camera_rest = Box::of(screen_size).centre();
}  // namespace

void Wallpaper::draw(Canvas& canvas) { canvas.sprite(battle().battle_background, 0, {}); }

void BoardInside::draw(Canvas& canvas) {
    const auto [left, top, right, bottom] = battle().board.edges;
    canvas.rectangle({left + frame_width, top + frame_width},
                     {right - frame_width, bottom - frame_width}, colors::black);
}

// The four strips lie inside the edges, filling exactly the margin that BoardInside leaves.
void Borders::draw_end(Canvas& canvas) {
    if (battle().fled()) return;
    const auto [left, top, right, bottom] = battle().board.edges;
    canvas.rectangle({left, top}, {right, top + frame_width}, colors::white);
    canvas.rectangle({left, top}, {left + frame_width, bottom}, colors::white);
    canvas.rectangle({left, bottom - frame_width}, {right, bottom}, colors::white);
    canvas.rectangle({right - frame_width, top}, {right, bottom}, colors::white);
}

void BattleCamera::create() {
    move_to(camera_rest);
    game().camera.cameraoffset = {};
}

// The view gets the position computed by the previous draw, so an offset shows one frame late;
// create supplies the first position.
void BattleCamera::draw(Canvas& /*canvas*/) {
    world().view.centre_on(position());
    move_to(camera_rest + game().camera.cameraoffset);
    decay_offset(game().camera);
}

void PurifyFlash::draw_gui(Canvas& canvas) {
    canvas.cover(colors::white, image_alpha);
    image_alpha = approach(image_alpha, 0, 0.05);
    if (image_alpha == 0) destroy();
}

}  // namespace vexmoor
