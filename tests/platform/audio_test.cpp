/*
 * Checks sound in two ways: by the state the engine reports as its clock runs, and by the samples
 * that a loopback device mixes. The Loopback fixture runs a quiet game and advances game and mixer
 * together in listen, a thirtieth of a second at a time. What was heard is then judged by
 * loudness, or by subtracting one second from another that ought to be the same. Calling mix on
 * the device directly lets sound time pass while the game stands still.
 */
#include "core/music.h"
#include "platform/bench.h"
#include "platform/desktop/openal_device.h"

namespace vexmoor {
namespace {

TEST(Audio, ASoundLastsItsLengthOverItsPitchWithNoDevice) {
    for (const auto& [pitch, frames] : {std::pair{1.0, 30}, {2.0, 15}}) {
        Bench bench;
        bench.engine.audio.set_pitch(tone, pitch);
        bench.engine.audio.play(tone);
        // One frame short of the end: 29 of 30 at normal pitch, 14 of 15 at double.
        bench.run(frames - 1);
        EXPECT_TRUE(bench.engine.audio.is_playing(tone));
        bench.run();
        EXPECT_FALSE(bench.engine.audio.is_playing(tone));
    }
}

// The tree's music is let go this way, and then held at a level of the scene's own.
TEST(Audio, AGainFadeFollowsTheClockUntilAGainIsSet) {
    Bench bench;
    Audio& audio = bench.engine.audio;
    const Stream stream = audio.open_stream("music/a_quiet_piece.ogg");
    audio.fade_gain(stream, 0, 0.24);
    EXPECT_EQ(audio.gain(stream), 1);
    bench.run(3);  // a tenth of a second
    EXPECT_NEAR(audio.gain(stream), 1 - 0.1 / 0.24, 1e-9);
    // Eight frames are 0.267 seconds, past the 0.24 of the fade; the gain rests at 0 and does not
    // run below it.
    bench.run(5);
    EXPECT_EQ(audio.gain(stream), 0);

    audio.set_gain(stream, 1);
    audio.fade_gain(stream, 0.5, 1);
    bench.run(15);
    EXPECT_NEAR(audio.gain(stream), 0.75, 1e-9);
    // Setting a gain drops the fade still under way, which would otherwise have gone on to 0.5.
    audio.set_gain(stream, 0.9);
    bench.run(30);
    EXPECT_EQ(audio.gain(stream), 0.9);
}

using Samples = std::vector<float>;
constexpr int rate = OpenAlDevice::loopback_rate;

// Root mean square, so the sign of a sample does not matter: 0.5 and -0.5 give 0.5. There must be
// at least one sample, as the sum is divided by their number.
double loudness(const Samples& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

// What really comes out of the mixer.
struct Loopback : testing::Test {
    static constexpr double audible = 0.005;
    static constexpr double silent = 0.0001;

    void SetUp() override {
        ASSERT_NE(device, nullptr);
        play.emplace(PlayOptions{.audio = device.get()});
        play->stage({});
        play->wait(30);
        // Leaves the game with no music of its own, so that a test hears just what it starts.
        forget_music(play->game());
        audio().stop_all();
    }
    Samples listen(int frames) {
        Samples heard;
        while (frames-- > 0) {
            play->wait();
            // One frame of the game, then the sound of that frame. Mixing more than this per frame
            // would let a stream run dry.
            const Samples more = device->mix(rate / 30);
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }
    Stream start(Track track) {
        const Stream stream = audio().open_stream(track.file);
        audio().play(stream, true);
        return stream;
    }
    Audio& audio() { return play->game().audio; }

    // Declared before play, so it is destroyed after the game that holds a plain pointer to it.
    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::open_loopback();
    std::optional<Play> play;
};

// The loudness of what sets two stretches of a second apart.
double difference(const float* one, const float* other) {
    // Both pointers need a full second of samples after them.
    Samples apart(rate);
    std::transform(one, one + rate, other, apart.begin(), std::minus());
    return loudness(apart);
}

TEST_F(Loopback, MusicLoopsWithoutLosingOrAddingASample) {
    const double seconds = play->game().assets.track(mus_Anticipation.file)->seconds;
    start(mus_Anticipation);
    // Rounding down still leaves over two seconds beyond the loop, and the later stretch ends 1.5
    // seconds beyond it.
    const Samples heard = listen(static_cast<int>(seconds + 3) * 30);
    // Without this, silence compared with silence would pass.
    EXPECT_GT(loudness(heard), audible);
    EXPECT_LT(difference(&heard[rate / 2], &heard[rate / 2 + std::lround(seconds * rate)]), silent);
}

TEST_F(Loopback, PausedMusicIsSilentAndGoesOnWhereItWas) {
    const Stream stream = start(mus_Temples);
    const Samples whole = listen(120);
    // Playing the stream again starts it from the beginning, so the 60 frames that follow end two
    // seconds into the piece.
    audio().play(stream, true);
    listen(60);
    audio().pause(stream);
    listen(3);
    EXPECT_LT(loudness(listen(30)), silent);
    audio().resume(stream);
    const Samples rest = listen(60);
    EXPECT_GT(loudness(rest), audible);
    // Half a second after resuming is 2.5 seconds into the piece; the frames spent paused do not
    // count.
    EXPECT_LT(difference(&rest[rate / 2], &whole[rate * 5 / 2]), silent);
}

TEST_F(Loopback, MusicComesBackAfterAStall) {
    start(mus_Temples);
    listen(30);
    // The mixer runs on for three seconds without a game frame, so nothing refills the stream and
    // it runs out.
    device->mix(3 * rate);
    EXPECT_LT(loudness(device->mix(rate)), silent);
    EXPECT_GT(loudness(listen(30)), audible);
}

TEST_F(Loopback, AFadeRisesFromSilenceAndSinksBackToIt) {
    const Stream plain = start(mus_Temples);
    std::vector<double> full(300);
    // The piece is not equally loud throughout, so each faded frame is measured against the same
    // frame played plainly.
    for (double& level : full) level = loudness(listen(1));
    audio().release(plain);
    listen(3);

    music_change_fade(play->game(), mus_Temples, 10);
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 200) music_change_fade(play->game(), mus_nothing, 10);
        // Up over a hundred frames, level for a hundred, then down: 0.5 at frame 50, 0.99 at 200
        // and 0 at 299.
        const double gain = frame < 200 ? std::min(frame / 100.0, 1.0) : (299 - frame) / 100.0;
        EXPECT_NEAR(loudness(listen(1)), gain * full[frame], 0.05 * full[frame] + silent) << frame;
    }
}

TEST_F(Loopback, AStaleHandleTouchesNoOtherMusic) {
    const Stream stale = start(mus_Temples);
    audio().release(stale);
    // New music that may take the place the released stream gave up; the old handle must not reach
    // it.
    start(mus_Temples);
    for (const Stream handle : {stale, Stream::none}) {
        audio().play(handle, true);
        audio().resume(handle);
        audio().set_gain(handle, 0);
        audio().pause(handle);
        audio().stop(handle);
        audio().release(handle);
        EXPECT_FALSE(audio().is_playing(handle));
    }
    EXPECT_GT(loudness(listen(60)), audible);
}

TEST(LoopbackEffects, PitchChangesPitch) {
    for (const double pitch : {1.0, 2.25}) {
        const auto device = OpenAlDevice::open_loopback();
        ASSERT_NE(device, nullptr);
        Bench bench(device.get());
        bench.engine.audio.set_pitch(tone, pitch);
        bench.engine.audio.play(tone);
        // Skips the onset. At pitch 2.25 the tone lasts 0.44 seconds, so the 0.35 mixed here stay
        // within it.
        device->mix(rate / 10);
        const Samples heard = device->mix(rate / 4);
        int cycles = 0;
        // Counts rises through zero, one to a cycle: about 110 in a quarter of a second at pitch 1
        // and 248 at 2.25.
        for (std::size_t i = 1; i < heard.size(); ++i) cycles += heard[i - 1] < 0 && heard[i] >= 0;
        EXPECT_NEAR(cycles, 441 * pitch / 4, 2);
    }
}

}  // namespace
}  // namespace vexmoor
