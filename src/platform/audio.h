#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/asset_name.h"
#include "platform/audio_device.h"

namespace platform {

class Assets;

// A handle to a piece of music. An empty or released one is harmless in every call.
enum class Stream { none };

// Sound effects and streamed music. What is playing is worked out from the frames that have
// passed, never asked of the device.
class Audio {
public:
    Audio(const Assets& assets, AudioDevice* device) : assets_(assets), device_(device) {}

    void play(Sound sound) { start(sound, false); }
    void play_looped(Sound sound) { start(sound, true); }
    void stop(Sound sound);
    bool is_playing(Sound sound) const;
    int times_played(Sound sound) const;
    // Both hold for every later playing of the sound.
    void set_pitch(Sound sound, double pitch) { effect(sound).pitch = pitch; }
    void set_gain(Sound sound, double gain) { effect(sound).gain = gain; }

    // A name with no file behind it gives a stream that never plays.
    Stream open_stream(std::string_view file);
    void play(Stream stream, bool loop);
    void pause(Stream stream) { set_paused(stream, true); }
    void resume(Stream stream) { set_paused(stream, false); }
    void stop(Stream stream);
    void release(Stream stream) { streams_.erase(stream); }
    void set_gain(Stream stream, double gain);  // at once, and ends a fade
    // In a straight line over that time, as the frames pass.
    void fade_gain(Stream stream, double gain, double seconds);
    bool is_playing(Stream stream) const;
    double gain(Stream stream) const;
    std::string_view file(Stream stream) const;
    std::size_t open_streams() const { return streams_.size(); }

    void set_master_gain(double gain);
    double master_gain() const { return master_gain_; }
    void stop_all();
    void reset();  // also releases every stream and forgets pitches and gains

    void advance(double seconds);

private:
    struct Effect {
        const Clip* clip = nullptr;
        double pitch = 1;
        double gain = 1;
        double ends_at = 0;
        int times_played = 0;
    };
    struct Music {
        std::string file;
        double length = 0;
        double remaining = 0;
        double gain = 1;
        double fade_to = 1;
        double fade_left = 0;  // seconds
        bool paused = false;
        std::unique_ptr<DeviceStream> output;

        void apply_gain(double value);
        void run_fade(double seconds);
    };

    Effect& effect(Sound sound);
    void start(Sound sound, bool loop);
    void silence(Effect& effect);
    void set_paused(Stream stream, bool paused);
    Music* music(Stream stream);
    const Music* music(Stream stream) const;

    const Assets& assets_;
    AudioDevice* device_;
    std::unordered_map<std::uint64_t, Effect> effects_;
    std::map<Stream, Music> streams_;
    int streams_opened_ = 0;
    double master_gain_ = 1;
    double now_ = 0;
};

}  // namespace platform
