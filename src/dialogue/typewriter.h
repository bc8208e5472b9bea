#pragma once

#include <optional>

#include "dialogue/markup.h"
#include "dialogue/voices.h"

namespace vexmoor {

// Types one line: how far it has got, its pauses, when it blips, and the speaker's mouth.
class Typewriter {
public:
    Typewriter() = default;
    explicit Typewriter(ParsedLine parsed);

    const ParsedLine& line() const { return line_; }
    std::u32string_view shown() const { return std::u32string_view(line_.text).substr(0, shown_); }
    double textloc() const { return tenths_ / 10.0; }
    int letters_typed() const { return tenths_ / 10; }
    bool typed() const { return letters_typed() > line_.length(); }
    double mouth_frame() const { return typed() ? 0 : mouth_; }
    Font font() const;

    // One frame of typing. Gives the pause that begins in it, which lasts until end_pause().
    std::optional<Pause> type(Game& game);
    // Returns true after a hold, when the line must be typed again.
    bool end_pause(Game& game);
    void retype(ParsedLine parsed);

    bool can_be_skipped() const { return tenths_ <= line_.length() * 10 && pause_ != Pause::hold; }
    void skip();
    void pass_over_letter() { tenths_ += 10; }
    void fall_silent();

private:
    std::optional<Pause> ChangeSpeed();
    void blip_if_due(Game& game, bool grew);
    void blip(Game& game);

    ParsedLine line_;
    const Voice* voice_ = nullptr;
    Font voice_font_;  // like the speed, it takes hold with the first blip
    int normalspeed_ = 10;
    int tenths_ = 0;  // of a letter, so that the slow voices add up exactly
    std::size_t shown_ = 0;
    double mouth_ = 1;
    std::optional<Pause> pause_;
    std::array<std::size_t, 3> next_pause_{};
    int soundspd_ = 0;         // frames since the last blip
    bool audio_play_ = false;  // a slow voice has blipped for the letter now showing
    bool nosound_ = false;
};

}  // namespace vexmoor
