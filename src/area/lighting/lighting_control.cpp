#include "area/lighting/lighting_control.h"

#include "area/lighting/motes.h"
#include "core/roles.h"

namespace vexmoor {

void LightingControl::step() { flag(flag_darkness) = 0.04 * game().settings.darkness; }

void LightingControl::draw(Canvas& canvas) {
    if (!canvas.rendering()) return;
    fit_layer(canvas);

    std::vector<LightCut> cuts;
    for (const Lamp* lamp : world().all<Lamp>()) cuts.push_back(lamp->cut());
    const double parallax = parallax_light();
    for (const Mote* mote : world().all<Mote>()) cuts.push_back(mote->cut(parallax));
    lay_darkness(canvas, cuts);
    if (game().room() != rm_Menu) return;

    // The preview is darkened a second time, around wider lamps, which deepens its edges.
    cuts.clear();
    for (const Lamp* lamp : world().all<LightEmitter>()) cuts.emplace_back(lamp->cut()).size *= 2;
    lay_darkness(canvas, cuts);
}

// In pixels of the room. It grows as the view moves left of the room's middle.
double LightingControl::parallax_light() const {
    const View& view = world().view;
    const int room_width = world().room_size().width;
    if (game().temple.parallax_disabled || !world().any<Avatar>()) return 0;
    if (room_width <= view.size.width) return 0;
    return 0.05 - 0.1 * (view.box().centre().x - room_width / 2.0);
}

// Finer with the quality, and half as fine on the title menu, whose view is twice as wide. A layer
// finer than the screen would show nothing more, at four times the cost.
double LightingControl::wanted_surfscale(const Canvas& canvas) const {
    const Quality quality = game().settings.quality;
    const double by_quality = quality == Quality::low ? 1 : quality == Quality::mid ? 2 : 4;
    const double menu_check = game().room() == rm_Menu ? 2 : 1;
    const double seen = 1.0 * canvas.density() * screen_size.width / world().view.size.width;
    return std::min(by_quality / menu_check, seen);
}

void LightingControl::fit_layer(Canvas& canvas) {
    surfscale_ = wanted_surfscale(canvas);
    const Size view = world().view.size;
    const Size wanted{static_cast<int>(std::lround(view.width * surfscale_)),
                      static_cast<int>(std::lround(view.height * surfscale_))};
    if (!surf_ || surf_->size() != wanted) surf_ = canvas.make_surface(wanted);
}

void LightingControl::lay_darkness(Canvas& canvas, const std::vector<LightCut>& cuts) {
    const View& view = world().view;
    canvas.draw_on(*surf_, colors::black, [&] {
        for (const LightCut& cut : cuts) {
            canvas.sprite(cut.mask, 0, (cut.at - view.corner()) * surfscale_,
                          {.alpha = cut.strength,
                           .xscale = cut.size * surfscale_,
                           .yscale = cut.size * surfscale_,
                           .angle = cut.angle,
                           .blend = Blend::subtract,
                           .smooth = true});
        }
    });
    canvas.surface(*surf_, view.box(),
                   {.alpha = game().temple.roomlightingfx + flag(flag_darkness)});
}

}  // namespace vexmoor
