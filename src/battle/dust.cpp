/*
 * Cuts a picture into 2x2 pieces over at most twenty steps, then lets them drift and fade. Cutting
 * goes on in step() whether or not rise() has been called; rise() starts the frame count that is
 * compared with each piece's fade_order, and until then nothing is drawn. The object destroys
 * itself once it has gone through the whole picture and no piece is left. The puffs that
 * puff_dust() spawns are separate objects that keep their own short count of steps.
 */
#include "battle/dust.h"

#include "assets/sprites/battle.h"
#include "core/sprite_pixels.h"

namespace vexmoor {

namespace {
constexpr int cutting_frames = 20;
constexpr Size piece_size{2, 2};
}  // namespace

Vaporise::Vaporise(Sprite picture, double fade_speed) : fade_speed_(fade_speed) {
    sprite = picture;
    depth = -9999;
}

void Vaporise::create() {
    // Rounded up, so that the cutting ends within cutting_frames steps: 1000 cells give 50 a step,
    // and 1001 give 51.
    repeat_count_ = (cells() + cutting_frames - 1) / cutting_frames;
    pieces_.reserve(cells());
    game().log("Dust Particle Creation Rate: " + std::to_string(repeat_count_));
}

void Vaporise::step() {
    for (int i = 0; i < repeat_count_ && cut_ < cells(); ++i) cut_piece();
    // The count starts at -1, below any fade_order, so pieces that are cut before rise() stay
    // where they are.
    if (dust_rise_) ++frames_risen_;
    for (dust_pixel& piece : pieces_) {
        ++piece.age;
        if (frames_risen_ >= piece.fade_order) drift(piece);
    }
    const Box room = Box::of(world().room_size());
    std::erase_if(pieces_, [&](const dust_pixel& piece) {
        return piece.alpha <= 0 || !room.contains(piece.place);
    });
    // Both tests are needed: pieces_ can also be empty while the cutting is still passing through
    // transparent cells.
    if (cut_ == cells() && pieces_.empty()) destroy();
}

// An empty cell makes no piece, but keeps its place in the order of rising.
void Vaporise::cut_piece() {
    // Cells are taken row by row: with 10 columns, cell 23 has its corner at h = 6, v = 4.
    const int h = cut_ % columns() * 2;
    const int v = cut_ / columns() * 2;
    ++cut_;
    const auto is_inked = [&](int right, int down) {
        return sprite_getpixel(sheet(), 0, h + right, v + down).alpha != 0;
    };
    if (!is_inked(0, 0) && !is_inked(1, 0) && !is_inked(0, 1) && !is_inked(1, 1)) return;

    const Point part{1.0 * h, 1.0 * v};
    pieces_.push_back({.part = part,
                       .place = position() - sheet().origin + part,
                       .fade_order = static_cast<int>(3 + cut_ / 175.0 * fade_speed_),
                       .fade_dir = random().integer(5, 10)});
}

void Vaporise::drift(dust_pixel& piece) {
    Random& chance = random();
    const double outward = (piece.part.x < sheet().origin.x ? -0.2 : 0.2) * piece.fade_dir;
    // The place moves before y_speed grows, so the first drift of a piece is only sideways.
    piece.place = piece.place + Point{outward + piece.move_x, -piece.y_speed} * (1 / fade_speed_);
    piece.y_speed += chance.real(0.3, 0.8) / fade_speed_;
    piece.alpha -= chance.real(0.02, 0.05) / fade_speed_;
    if (piece.fade_dir > 0) --piece.fade_dir;
    // The age counts from the cutting and not from the rise, so neighbouring pieces need not
    // swerve in the same frame. The swerves begin when the outward push is nearly spent, and
    // double when it reaches 0.
    if (piece.age % 5 == 2 && piece.fade_dir <= 2) {
        piece.move_x += chance.sign() * (piece.fade_dir == 0 ? 1 : 0.5) / fade_speed_;
    }
}

void Vaporise::draw(Canvas& canvas) {
    if (!dust_rise_ || !canvas.rendering()) return;
    for (const dust_pixel& piece : pieces_) {
        const int sub_img = frames_risen_ >= piece.fade_order ? 1 : 0;
        canvas.sprite_part(sprite, sub_img, Box::of(piece_size, piece.part), piece.place,
                           {.alpha = piece.alpha});
    }
}

// The first seven of a burst go downward, the rest upward.
void DustCloud::create() {
    sprite = spr_DustCloud;
    depth = -5000;
    image_alpha = 0.75;
    const int direction = random().integer(0, 180) + (world().count<DustCloud>() <= 7 ? 180 : 0);
    motion.set(random().integer(3, 6), direction);
    image_xscale = random().integer(10, 16) / 10.0;
    image_yscale = random().integer(10, 16) / 10.0;
}

void DustCloud::step() {
    ++age_;
    if (age_ == 5 || age_ == 15) ++image_index;
    // The speed falls from the tenth step on, for example from 6 to about 3.4 and then 1.9, until
    // the cloud goes at the eighteenth.
    if (age_ >= 10) motion.set_speed(motion.speed() / 1.775);
    if (age_ == 18) destroy();
}

void DustCloud::draw_gui(Canvas& canvas) {
    canvas.set_gui_size(screen_size);
    draw_self(canvas);
}

void puff_dust(Game& game, Point at, int clouds) {
    for (int i = 0; i < clouds; ++i) game.world.spawn<DustCloud>(at);
}

}  // namespace vexmoor
