/*
 * Changes the music by way of a spawned MusicFadeInHandler, which lowers the gain of the current
 * stream to 0, swaps the streams there and raises the new one to 1. The sign of varvol_ tells
 * which half is running, and game.music holds the stream and file name that later requests are
 * compared with.
 */
#include "core/music.h"

namespace vexmoor {

namespace {

void request(Game& game, Track track, Fade fade, bool loopless, double volume_step) {
    if (game.world.any<MusicFadeInHandler>() || track.file == game.music.file) return;
    game.world.spawn<MusicFadeInHandler>({}, track, fade, loopless, volume_step);
}

}  // namespace

void music_change(Game& game, Track track, Fade fade) { request(game, track, fade, false, 0.1); }

void music_change_loopless(Game& game, Track track, Fade fade) {
    request(game, track, fade, true, 0.1);
}

void music_change_fade(Game& game, Track track, int length) {
    request(game, track, Fade::fade, false, 0.1 / length);
}

void forget_music(Game& game) {
    game.audio.release(game.music.stream);
    game.music = {};
}

MusicFadeInHandler::MusicFadeInHandler(Track newmusic, Fade fade, bool loopless, double volume_step)
    : newmusic_(newmusic), fade_(fade), loopless_(loopless), varvol_(-volume_step) {
    persistent = true;
}

void MusicFadeInHandler::create() {
    // With nothing to fade out, the first step already finds the volume at 0 and swaps.
    if (game().music.stream == Stream::none || fade_ == Fade::cut) musicvol_ = 0;
}

void MusicFadeInHandler::step() {
    musicvol_ = approach(musicvol_, varvol_ < 0 ? 0 : 1, std::abs(varvol_));
    game().audio.set_gain(game().music.stream, musicvol_);
    if (musicvol_ == 0) swap_streams();
    // Tested after the swap, so that a cut, which sets the volume to 1 there, ends in the same
    // step.
    if (musicvol_ == 1) destroy();
}

void MusicFadeInHandler::swap_streams() {
    Audio& audio = game().audio;
    game().log("changing music");
    forget_music(game());
    game().music = {audio.open_stream(newmusic_.file), std::string(newmusic_.file)};
    // Turned positive, it makes the next step climb, so the swap does not run again.
    varvol_ = -varvol_;
    if (fade_ == Fade::cut) musicvol_ = 1;
    // A new stream is at full volume, which would be heard as a blurt before its fade-in.
    audio.set_gain(game().music.stream, musicvol_);
    audio.play(game().music.stream, !loopless_);
}

}  // namespace vexmoor
