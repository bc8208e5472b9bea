/*
 * Holds the table of voices and plays their blips. voice_for() gives a pointer into this constant
 * table, so a Typewriter can keep it for as long as it likes and hand it to ExecAudio() for each
 * blip.
 */
#include "dialogue/voices.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "core/game.h"

namespace vexmoor {

namespace {

// Values left out of an entry take the defaults of Voice. The array's size must match the entries,
// since a spare one would be a voice with an empty key.
constexpr std::array<Voice, 16> voices{{
    {"0", {snd_BlipA}},
    {"shop__spider", {snd_BlipA}},
    {"1", {snd_BlipB}},
    {"i", {snd_BlipB}, 1.07, 1.08, 6},
    {"a", {snd_BlipK}, 0.99, 1.01, 6},
    {"f", {snd_BlipD}},
    {"t", {snd_BlipE}, 0.995, 1.005},
    {"t_slow", {snd_BlipE}, 0.995, 1.005, 6},
    {"t_slowest", {snd_BlipE}, 0.995, 1.005, 3},
    {"0942", {snd_BlipF}, 0.9, 1.1},
    {"kestle", {snd_BlipF}, 0.99, 1.01, 6},
    {"lumenor", {snd_BlipG}},
    {"g", {snd_BlipH1, snd_BlipH2, snd_BlipH3}, 0.99, 1.01, 6, fnt_Glyph},
    {"s", {snd_BrekTalk}, 0.99, 1.01, 10, fnt_Brek},
    {"p", {snd_TallpinTalk}, 0.99, 1.01, 10, fnt_Tallpin},
    {"l", {snd_SpadelTalk}, 1, 1.01},
}};

}  // namespace

const Voice* voice_for(std::string_view key) {
    const auto* found = std::ranges::find(voices, key, &Voice::key);
    return found == voices.end() ? nullptr : found;
}

void ExecAudio(Game& game, const Voice* voice) {
    Sound blip = snd_BlipA;
    if (voice != nullptr) {
        // A second blip marks a voice with a full set of three; picking from a voice with one
        // could give an empty sound.
        blip = voice->blips[1] ? game.random.pick(voice->blips) : voice->blips[0];
        game.audio.set_pitch(blip, game.random.real(voice->lowest_pitch, voice->highest_pitch));
    }
    game.audio.play(blip);
}

}  // namespace vexmoor
