#include "platform/instance.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/engine.h"

namespace platform {

Alarm::Alarm(Instance& owner, std::function<void()> action)
    : owner_(owner), action_(std::move(action)) {
    owner.alarms_.push_back(this);
}

void Alarm::set(double frames) {
    const auto whole = static_cast<long>(frames + ramp_tolerance);
    due_ = whole > 0 ? owner_.engine_->world.frame() + whole : never;
}

void Instance::destroy() {
    if (state_ == State::gone) return;
    engine_->world.set_state(*this, State::gone);
    destroyed();
}

void Instance::deactivate() {
    if (state_ != State::active) return;
    engine_->world.set_state(*this, State::inactive);
    deactivated_at_ = engine_->world.frame();
}

void Instance::activate() {
    if (state_ != State::inactive) return;
    engine_->world.set_state(*this, State::active);
    for (Alarm* alarm : alarms_) {
        if (alarm->is_set()) alarm->due_ += engine_->world.frame() - deactivated_at_;
    }
}

void Instance::path_start(Path path, double speed, PathPlacement placement) {
    const Polyline& shape = engine_->assets[path];
    if (placement == PathPlacement::absolute) move_to(shape.start());
    walk_ = {&shape, position() - shape.start(), speed};
    motion.set(0, shape.at(0).direction);
}

void Instance::path_end() { walk_ = {}; }

const SpriteSheet& Instance::sheet() const {
    if (sheet_ == nullptr || sheet_name_ != sprite) {
        sheet_ = &engine_->assets[sprite];
        sheet_name_ = sprite;
    }
    return *sheet_;
}

int Instance::frame() const { return sprite ? sheet().frame_at(image_index) : 0; }

void Instance::draw_at(Canvas& canvas, Point place) const {
    if (!visible || !canvas.rendering()) return;
    canvas.sprite(sprite, image_index, place,
                  {image_alpha, image_xscale, image_yscale, image_angle, image_blend});
}

void Instance::animate() {
    if (image_speed == 0 || !sprite) return;
    image_index += image_speed;
    const int frames = sheet().frames;
    if (at_least(image_index, 0) && !at_least(image_index, frames)) return;
    image_index -= frames * std::floor((image_index + ramp_tolerance) / frames);
    animation_end();
}

void Instance::run_alarms() {
    for (Alarm* alarm : alarms_) {
        if (!exists()) return;
        if (!alarm->is_set() || alarm->due_ > engine_->world.frame()) continue;
        alarm->cancel();
        alarm->action_();
    }
}

void Instance::run_motion() {
    previous = position();
    if (!on_path()) {
        x += motion.hspeed();
        y += motion.vspeed();
        return;
    }
    walk_.travelled += walk_.speed;
    const Polyline::Place place = walk_.path->at(walk_.travelled);
    move_to(place.point + walk_.shift);
    motion.set(0, place.direction);
    if (at_least(walk_.travelled, walk_.path->length())) {
        walk_ = {nullptr, {}, 0, 0, 1};
    } else {
        walk_.position = walk_.travelled / walk_.path->length();
    }
}

std::string kind_name(const std::type_info& kind) {
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(kind.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = full ? full.get() : kind.name();
    return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace platform
