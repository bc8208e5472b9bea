#include <gtest/gtest.h>

#include "area/figures/velisa.h"
#include "area/puzzles/spikes.h"
#include "area/scenes/story_play.h"

namespace vexmoor {
namespace {

constexpr double left = 256;
constexpr double middle = 310;
constexpr double right = 400;

class Lesson : public StoryPlay {
public:
    Lesson() {
        enter(rm_ruins06_5);
        hold(Key::right);
        wait_until([&] { return !player().move; });
        release(Key::right);
        opening = watch_until([&] { return player().move; });
    }

    // Goes along the path to below that lever, up to it, pulls it and hears her out.
    std::vector<double> pull(double x) {
        go(Key::down, [&] { return player().y >= 145; });
        const bool rightward = player().x < x;
        go(rightward ? Key::right : Key::left, [&] { return std::abs(player().x - x) < 3; });
        hold_for(Key::up, 25);
        press(Key::z);
        return watch_until([&] { return player().move; });
    }

    std::vector<double> opening;

private:
    void go(Key way, const std::function<bool()>& there) {
        hold(way);
        wait_until(there, 200);
        release(way);
        wait();
    }
};

TEST(SwitchLesson, EveryOrderOfTheLeversEndsIt) {
    struct Case {
        std::vector<double> levers;
        std::vector<double> texts;
    };
    const std::vector<Case> cases{
        {{left, middle, right}, {31.1, 31.15, 31.2, 31.25, 31.3, 31.35, 31.39, 31.4}},
        {{left, right}, {31.1, 31.15, 31.2, 31.25, 31.39, 31.5}},
        {{middle, left, right}, {31.3, 31.6, 31.65, 31.7, 31.75, 31.39, 31.4}},
        {{middle, right}, {31.3, 31.6, 31.39, 31.55}},
        {{right, left, middle}, {31.39, 31.45}},
        {{right, middle, left}, {31.39, 31.45}},
    };
    for (const Case& order : cases) {
        Lesson play;
        EXPECT_EQ(play.opening, (std::vector{31.0, 31.05}));
        std::vector<double> heard;
        for (const double lever : order.levers) {
            for (const double text : play.pull(lever)) heard.push_back(text);
        }
        EXPECT_EQ(heard, order.texts);
        EXPECT_EQ(play.flag(flag_ruins06_5_done), 1);
        EXPECT_EQ(play.flag(flag_spikewall_lowered), 1);
        play.wait_until([&] { return play.find<VelisaOverworld>() == nullptr; }, 60);
    }
}

TEST(SwitchLesson, SheShovesHimClearOfTheSpikesAndWillNotLetHimLeave) {
    Lesson play;
    play.hold(Key::left);
    EXPECT_EQ(play.next_text(), 31.42);
    play.release(Key::left);
    play.wait(5);
    play.read_text();

    play.pull(middle);
    EXPECT_GE(play.player().x, 335);
    EXPECT_EQ(play.flag(flag_ruins06_5_step), 10);
    for (const Spikes* spikes : play.world().all<Spikes>()) EXPECT_TRUE(spikes->solid);
}

}  // namespace
}  // namespace vexmoor
