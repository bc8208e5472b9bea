#include "area/lighting/screen_wave.h"

#include "assets/shaders.h"

namespace vexmoor {

namespace {
constexpr int frames_on_the_map = 630;
constexpr int fastest = 4;
constexpr double calm_intensity = 0.0025;  // the shader knows this number too
}  // namespace

GrapeJuiceShaderHandler::GrapeJuiceShaderHandler() {
    persistent = true;
    depth = -99999999999;
}

void GrapeJuiceShaderHandler::create() {
    if (game().room() != rm_Battle) wear_off_.set(frames_on_the_map);
    const bool effects_deactivated = world().count<GrapeJuiceShaderHandler>() > 1;
    if (!effects_deactivated) temp_surf_ = game().canvas.make_surface(screen_size);
}

void GrapeJuiceShaderHandler::wear_off() {
    ++effect_stop_;
    fade_out_ = true;
}

void GrapeJuiceShaderHandler::step() {
    sec_ += inst_num_ * (1 - effect_stop()) / 30;
    if (effect_stop_ != 0) effect_stop_ += fade_out_ ? 2 : -2;
    inst_num_ = std::min(world().count<GrapeJuiceShaderHandler>(), fastest);
    if (effect_stop_ >= held_back || game().room() == rm_Gameover) destroy();
}

void GrapeJuiceShaderHandler::draw_gui_begin(Canvas& canvas) {
    canvas.set_gui_size(screen_size);
    if (!temp_surf_ || !canvas.rendering()) return;
    // As fine as the screen: a large window keeps the fine light of the higher qualities through
    // the wave. The wave itself is measured in pixels of the picture, and looks the same at any
    // size.
    const int density = canvas.density();
    const Size pixels{screen_size.width * density, screen_size.height * density};
    if (temp_surf_->size() != pixels) temp_surf_ = canvas.make_surface(pixels);
    canvas.draw_on(*temp_surf_, colors::black, [&] {
        canvas.frame_through(
            sh_screenwave, "tex_water",
            {{"iResolution", {screen_size.width, screen_size.height}},
             {"iGlobalTime", {static_cast<float>(sec_)}},
             {"iIntensity", {static_cast<float>(effect_stop() * calm_intensity)}}});
    });
    canvas.surface(*temp_surf_, Box::of(screen_size), {.blend = Blend::replace});
}

}  // namespace vexmoor
