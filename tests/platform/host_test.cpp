// What lies between the game and the machine: keys, time, the window and prompts.

#include "platform/bench.h"
#include "platform/frame_pacer.h"

namespace platform {
namespace {

// A letter a frame: Pressed, held, Released, or up.
std::string watch(Input& input, Key key, int frames) {
    // Pressed is asked first, so a frame in which the key goes down reads P even if it also counts
    // as held.
    std::string seen;
    while (frames-- > 0) {
        input.begin_frame();
        seen += input.pressed(key) ? 'P' : input.released(key) ? 'R' : input.held(key) ? 'h' : '.';
    }
    return seen;
}

// Events that arrive before one frame are spread over the next ones: in "du" the release waits a
// frame, so the tap shows as PR instead of vanishing. Four taps shrink to a single PR, and
// repeated downs are one press.
TEST(Input, EveryTapIsSeenButAStallsTapsAreNotReplayed) {
    for (const auto& [events, seen] : {std::pair<std::string, std::string>{"d", "Phhhh"},
                                       {"du", "PR..."},
                                       {"ddd", "Phhhh"},
                                       {"dud", "PRPhh"},
                                       {"dudududu", "PR..."},
                                       {"u", "....."}}) {
        Input input;
        for (const char event : events) input.set_key(Key::z, event == 'd');
        EXPECT_EQ(watch(input, Key::z, 5), seen) << events;
    }
}

TEST(Input, AFingerHoldsAKeyUntilItSlidesOffOrTheFocusIsLost) {
    Input input;
    input.add_virtual_key(Key::z, {0, 0, 10, 10});
    input.set_finger(1, Point{5, 5});
    EXPECT_EQ(watch(input, Key::z, 2), "Ph");
    input.set_finger(1, Point{15, 5});
    EXPECT_EQ(watch(input, Key::z, 2), "R.");
    input.set_finger(1, Point{5, 5});
    // No frame has begun since the finger came back, yet its press must still show before the
    // release.
    input.release_all();
    EXPECT_EQ(watch(input, Key::z, 3), "PR.");
}

TEST(FramePacer, KeepsItsBeatAndDoesNotRaceAfterAStall) {
    using namespace std::chrono_literals;
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.next_due(start + 3ms, 50), start + 20ms);
    // A beat at 50 frames a second is 20 ms. Coming 9 ms late leaves the next one at 40, not 49.
    EXPECT_EQ(pacer.next_due(start + 29ms, 50), start + 40ms);
    // More than a beat late, the frame is due at once and the missed ones are dropped.
    EXPECT_EQ(pacer.next_due(start + 900ms, 50), start + 900ms);
    EXPECT_EQ(pacer.next_due(start + 901ms, 50), start + 920ms);
}

TEST(Window, ThePictureKeepsItsShapeAndWholePixels) {
    EXPECT_EQ(picture_area({640, 480}), (Box{0, 0, 640, 480}));
    // The largest whole multiple that fits is 1280 by 960; the rest is halved into margins of 320
    // and 60.
    EXPECT_EQ(picture_area({1920, 1080}), (Box{320, 60, 1600, 1020}));
    EXPECT_EQ(picture_area({320, 480}), (Box{0, 120, 320, 360}));
    for (const auto& [window, density] : {std::pair{Size{640, 480}, 1},
                                          {{1279, 960}, 1},
                                          {{1280, 960}, 2},
                                          {{1920, 1080}, 2},
                                          {{320, 480}, 1}}) {
        EXPECT_EQ(picture_density(window), density) << window.width;
    }
}

struct Prompts : testing::Test, Bench {
    void answer(std::string_view typed, Key key) {
        // This frame also lets the release left over from the previous answer pass, as a press and
        // release set together take two frames.
        run();
        engine.input.type(typed);
        engine.input.set_key(key, true);
        engine.input.set_key(key, false);
        run();
    }
};

TEST_F(Prompts, HoldTheWorldAndAnswerInTurn) {
    std::vector<double> answers;
    for (int i = 0; i < 3; ++i) engine.ask_number("?", [&](double n) { answers.push_back(n); });
    // Escape drops the first question and "one" is no number, so neither calls back. The world's
    // frame count stays at 0 until all three are gone.
    answer("1", Key::escape);
    answer("one", Key::enter);
    answer(" -2.5", Key::enter);
    EXPECT_EQ(answers, std::vector{-2.5});
    EXPECT_EQ(world.frame(), 0);
    run();
    EXPECT_EQ(world.frame(), 1);
}

TEST_F(Prompts, ZClosesAMessageButIsALetterInAnAnswer) {
    engine.show_error("message");
    engine.ask_text("question", [](const std::string&) {});
    answer("z", Key::z);
    answer("zé", Key::z);
    ASSERT_NE(engine.prompt(), nullptr);
    EXPECT_EQ(engine.prompt()->caption(), "question");
    // Erasing takes the whole é, not one of its bytes. The z typed at the message has not leaked
    // into the answer either.
    engine.input.erase_typed();
    EXPECT_EQ(engine.input.keyboard_string, "z");
}

}  // namespace
}  // namespace platform
