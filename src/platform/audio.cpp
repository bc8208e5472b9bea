/*
 * Works out what is playing from the time given to advance, and passes commands on to a device if
 * there is one. A sound effect has one record for all its playings, with the time on the running
 * clock when the last of them ends. A stream has a record of its own, with the seconds it has left
 * and any fade under way. advance moves the clock, the countdowns and the fades, and feeds the
 * device's streams.
 */
#include "platform/audio.h"

#include <algorithm>
#include <limits>

#include "platform/assets.h"

namespace platform {

namespace {
constexpr double for_ever = std::numeric_limits<double>::infinity();
}

// The record is made on first use, so a pitch or gain can be set before the sound has ever played.
Audio::Effect& Audio::effect(Sound sound) {
    Effect& effect = effects_[sound.key()];
    if (effect.clip == nullptr) effect.clip = &assets_[sound];
    return effect;
}

void Audio::start(Sound sound, bool loop) {
    if (!sound) return;
    Effect& played = effect(sound);
    const double length = loop ? for_ever : played.clip->seconds() / played.pitch;
    // Playings can overlap, so the latest end counts: at time 10 with an end at 13, a new playing
    // of 1 second leaves 13. A loop makes the end infinite until silence resets it.
    played.ends_at = std::max(played.ends_at, now_ + length);
    ++played.times_played;
    if (device_ != nullptr) device_->play(*played.clip, played.pitch, played.gain, loop);
}

void Audio::silence(Effect& effect) {
    effect.ends_at = 0;
    if (device_ != nullptr) device_->stop(*effect.clip);
}

void Audio::stop(Sound sound) {
    if (sound) silence(effect(sound));
}

bool Audio::is_playing(Sound sound) const {
    const auto found = effects_.find(sound.key());
    return found != effects_.end() && !at_least(now_, found->second.ends_at);
}

int Audio::times_played(Sound sound) const {
    const auto found = effects_.find(sound.key());
    return found == effects_.end() ? 0 : found->second.times_played;
}

Audio::Music* Audio::music(Stream stream) {
    const auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : &found->second;
}

const Audio::Music* Audio::music(Stream stream) const {
    const auto found = streams_.find(stream);
    return found == streams_.end() ? nullptr : &found->second;
}

Stream Audio::open_stream(std::string_view file) {
    // Numbers start at 1 and aren't reused, even after reset, so a released handle finds nothing
    // and `none` is not given out.
    const auto stream = static_cast<Stream>(++streams_opened_);
    Music& opened = streams_[stream];
    opened.file = file;
    if (const TrackFile* track = assets_.track(file)) {
        opened.length = track->seconds;
        if (device_ != nullptr) opened.output = device_->open_stream(track->path);
    }
    return stream;
}

void Audio::play(Stream stream, bool loop) {
    Music* piece = music(stream);
    // A length of 0 is what open_stream leaves when it finds no track.
    if (piece == nullptr || piece->length == 0) return;
    piece->remaining = loop ? for_ever : piece->length;
    piece->paused = false;
    if (piece->output) piece->output->play(loop);
}

void Audio::set_paused(Stream stream, bool paused) {
    Music* piece = music(stream);
    if (piece == nullptr || piece->remaining <= 0) return;
    piece->paused = paused;
    if (piece->output) piece->output->set_paused(paused);
}

void Audio::stop(Stream stream) {
    Music* piece = music(stream);
    if (piece == nullptr) return;
    piece->remaining = 0;
    if (piece->output) piece->output->stop();
}

void Audio::Music::apply_gain(double value) {
    gain = std::clamp(value, 0.0, 1.0);
    if (output) output->set_gain(gain);
}

// Each step covers its share of the gap that is left, which adds up to a straight line. From 1 to
// 0 over 2 seconds in steps of 0.5, the gain goes to 0.75, then 0.75 - 0.75 * 0.5 / 1.5 = 0.5. The
// last step sets the target itself, so no rounding remains.
void Audio::Music::run_fade(double seconds) {
    if (fade_left <= 0) return;
    if (seconds >= fade_left) {
        fade_left = 0;
        apply_gain(fade_to);
        return;
    }
    apply_gain(gain + (fade_to - gain) * seconds / fade_left);
    fade_left -= seconds;
}

void Audio::set_gain(Stream stream, double gain) {
    Music* piece = music(stream);
    if (piece == nullptr) return;
    piece->fade_left = 0;
    piece->apply_gain(gain);
}

void Audio::fade_gain(Stream stream, double gain, double seconds) {
    Music* piece = music(stream);
    if (piece == nullptr) return;
    if (seconds <= 0) {
        set_gain(stream, gain);
        return;
    }
    // Clamped so that the fade takes its full time: from 0 towards 2, the gain would reach 1
    // halfway and stand still.
    piece->fade_to = std::clamp(gain, 0.0, 1.0);
    piece->fade_left = seconds;
}

bool Audio::is_playing(Stream stream) const {
    const Music* piece = music(stream);
    return piece != nullptr && piece->remaining > 0 && !piece->paused;
}

double Audio::gain(Stream stream) const {
    const Music* piece = music(stream);
    return piece == nullptr ? 0 : piece->gain;
}

std::string_view Audio::file(Stream stream) const {
    const Music* piece = music(stream);
    return piece == nullptr ? std::string_view() : piece->file;
}

void Audio::set_master_gain(double gain) {
    master_gain_ = std::clamp(gain, 0.0, 1.0);
    if (device_ != nullptr) device_->set_master_gain(master_gain_);
}

void Audio::stop_all() {
    for (auto& [key, effect] : effects_) silence(effect);
    for (auto& [stream, piece] : streams_) stop(stream);
}

void Audio::reset() {
    // Stopping comes first, because silence needs the clip pointers that clearing effects_ throws
    // away.
    stop_all();
    effects_.clear();
    streams_.clear();
    set_master_gain(1);
}

void Audio::advance(double seconds) {
    now_ += seconds;
    for (auto& [stream, piece] : streams_) {
        // A paused piece keeps its remaining time, though its fade runs on. A loop never runs out,
        // since infinity less a finite time is still infinity.
        if (!piece.paused) piece.remaining -= seconds;
        piece.run_fade(seconds);
        if (piece.output) piece.output->feed();
    }
}

}  // namespace platform
