/*
 * Types a line at the pace of its voice and decides when to pause, blip and move the mouth. type()
 * runs once a frame: it looks for a pause code at the present place, shows the letters reached and
 * moves on by the voice's speed. A pause stops it until the owner calls end_pause(), which for a
 * hold asks for the line to be typed again. Speed and font are taken over in blip(), so a line
 * starts with whatever was set before.
 */
#include "dialogue/typewriter.h"

#include <utility>

#include "assets/fonts.h"

namespace vexmoor {

namespace {
constexpr int slowest_steady_blips = 6;  // slower voices blip once for each letter
constexpr int blip_period = 2;
constexpr std::size_t kind_of(Pause pause) { return static_cast<std::size_t>(pause); }
}  // namespace

Typewriter::Typewriter(ParsedLine parsed) { retype(std::move(parsed)); }

void Typewriter::retype(ParsedLine parsed) {
    line_ = std::move(parsed);
    voice_ = voice_for(line_.voice);
    tenths_ = 0;
    shown_ = 0;
    next_pause_ = {};
    nosound_ = false;
    if (!line_.pauses[kind_of(Pause::hold)].empty()) mouth_ = 0;
}

Font Typewriter::font() const {
    if (voice_font_) return voice_font_;
    return line_.dialogbubble ? fnt_Bubble : fnt_MainDeterm;
}

std::optional<Pause> Typewriter::type(Game& game) {
    if (pause_) return std::nullopt;
    const std::size_t shown_before = shown_;
    // Typing runs past the end because typed() needs more letters than the line has: 20 letters
    // count as typed from 210 tenths on.
    if (tenths_ <= (line_.length() + 1) * 10) {
        mouth_ += 0.25;
        pause_ = ChangeSpeed();
        // Rounding to the nearest letter shows 0, 1, 1 and 2 letters at 0, 6, 12 and 18 tenths.
        shown_ = std::min<std::size_t>((tenths_ + 5) / 10, line_.text.size());
        tenths_ += normalspeed_;
    }
    if (!pause_ && !nosound_) blip_if_due(game, shown_ > shown_before);
    return pause_;
}

// Each kind waits for its own next code only, so two codes at one place give a single pause.
std::optional<Pause> Typewriter::ChangeSpeed() {
    std::optional<Pause> begun;
    // The hold is tested last, so it wins over a shorter pause at the same place.
    for (const Pause pause : {Pause::brief, Pause::lengthy, Pause::hold}) {
        const std::vector<int>& places = line_.pauses[kind_of(pause)];
        const std::size_t next = next_pause_[kind_of(pause)];
        if (next < places.size() && places[next] == letters_typed()) begun = pause;
    }
    if (begun == Pause::hold) {
        // The part of a letter is dropped, so 36 tenths become 30.
        tenths_ = letters_typed() * 10;
        fall_silent();
    }
    return begun;
}

bool Typewriter::end_pause(Game& game) {
    blip(game);
    if (!pause_) return false;  // it was left running by a skip in the line before
    const Pause ended = *std::exchange(pause_, std::nullopt);
    ++next_pause_[kind_of(ended)];
    return ended == Pause::hold;
}

void Typewriter::skip() {
    tenths_ = (line_.length() + 1) * 10;
    shown_ = line_.text.size();
}

void Typewriter::fall_silent() {
    nosound_ = true;
    mouth_ = 0;
}

void Typewriter::blip_if_due(Game& game, bool grew) {
    if (normalspeed_ < slowest_steady_blips) {
        // A blip needs a frame without a new letter before it. At speed 3 a letter takes three or
        // four frames, so each gets its own.
        if (grew && !audio_play_) blip(game);
        audio_play_ = grew;
        return;
    }
    if (++soundspd_ < blip_period || tenths_ > line_.length() * 10) return;
    const std::size_t letter = std::max(letters_typed(), 1) - 1;
    // Within a double space the voice is silent, and soundspd_ is not reset, so the blip comes as
    // soon as the gap is over.
    if (line_.text.compare(letter, 2, U"  ") == 0) return;
    soundspd_ = 0;
    blip(game);
}

void Typewriter::blip(Game& game) {
    ExecAudio(game, voice_);
    if (voice_ == nullptr) return;
    normalspeed_ = voice_->speed;
    voice_font_ = voice_->font;
}

}  // namespace vexmoor
