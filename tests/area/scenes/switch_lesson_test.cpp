/*
 * Plays the lever lesson in rm_ruins06_5 from many sides: every tested order of levers, her shove
 * away from the spikes, and a run that is interrupted. Lesson plays the opening in its
 * constructor, so a test begins when the player can move again. From there pull works a lever and
 * reads the scene to its end, while only_pull stops right after the key press, for tests that look
 * into the scene frame by frame with read_until. Step and done flags show how a scene ended.
 */
#include <gtest/gtest.h>

#include "area/figures/velisa.h"
#include "area/puzzles/spikes.h"
#include "area/scenes/story_play.h"
#include "area/scenes/trigger_activate.h"

namespace vexmoor {
namespace {

// The x of the three levers, which only_pull walks to.
constexpr double left = 256;
constexpr double middle = 310;
constexpr double right = 400;

class Lesson : public StoryPlay {
public:
    Lesson() {
        enter(rm_ruins06_5);
        hold(Key::right);
        // Waits for the scene to take control first. watch_until ends as soon as he can move and
        // no text is open, so called earlier it would give an empty list.
        wait_until([&] { return !player().move; });
        release(Key::right);
        opening = watch_until([&] { return player().move; });
    }

    // Goes along the path to below that lever, up to it, pulls it and hears her out.
    std::vector<double> pull(double x) {
        only_pull(x);
        return watch_until([&] { return player().move; });
    }
    void only_pull(double x) {
        go(Key::down, [&] { return player().y >= 145; });
        // The side is worked out anew on each call, since a scene may have left him on either side
        // of the lever.
        const bool rightward = player().x < x;
        // A window of less than 3 either way, because his steps need not land exactly on x.
        go(rightward ? Key::right : Key::left, [&] { return std::abs(player().x - x) < 3; });
        hold_for(Key::up, 25);
        press(Key::z);
    }

    // Pointers of the texts heard during the constructor, in order.
    std::vector<double> opening;

private:
    void go(Key way, const std::function<bool()>& there) {
        hold(way);
        wait_until(there, 200);
        release(way);
        // Lets the release take effect before the next key goes down.
        wait();
    }
};

TEST(SwitchLesson, EveryOrderOfTheLeversEndsIt) {
    struct Case {
        std::vector<double> levers;
        std::vector<double> texts;
    };
    // The text 31.39 comes in every order, and the one after it depends on what was pulled before
    // the right lever: 31.4 after both others, 31.5 after the left alone, 31.55 after the middle
    // alone, 31.45 after neither. The middle lever also differs: 31.3 is followed by 31.35 after
    // the left one, but by 31.6 when it comes first.
    const std::vector<Case> cases{
        {{left, middle, right}, {31.1, 31.15, 31.2, 31.25, 31.3, 31.35, 31.39, 31.4}},
        {{left, right}, {31.1, 31.15, 31.2, 31.25, 31.39, 31.5}},
        {{middle, left, right}, {31.3, 31.6, 31.65, 31.7, 31.75, 31.39, 31.4}},
        {{middle, right}, {31.3, 31.6, 31.39, 31.55}},
        {{right, left, middle}, {31.39, 31.45}},
        {{right, middle, left}, {31.39, 31.45}},
    };
    for (const Case& order : cases) {
        // A new game for each order, as the flags of a finished lesson would spoil the next.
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
    // He pulled the lever from less than 313, so she has moved him at least 22 to the right.
    EXPECT_GE(play.player().x, 335);
    // The middle lever pulled first leaves step 10; after the left one it leaves 5, as the last
    // test checks.
    EXPECT_EQ(play.flag(flag_ruins06_5_step), 10);
    for (const Spikes* spikes : play.world().all<Spikes>()) EXPECT_TRUE(spikes->solid);
}

// Both runs, the late one after the left lever and the early one before it.
TEST(SwitchLesson, HerRunEndsJustBelowTheSpikesThatRiseBehindHim) {
    for (const std::vector<double>& before : {std::vector<double>{}, {left}}) {
        Lesson play;
        for (const double lever : before) play.pull(lever);
        play.only_pull(middle);
        // Texts on the way are confirmed, and the scene is caught at its frame 50, when her run
        // must be over.
        play.read_until([&] { return play.scene_frame() == 50; });
        const auto* caretaker = play.find<VelisaOverworld>();
        ASSERT_NE(caretaker, nullptr);
        EXPECT_FALSE(caretaker->on_path());
        for (const Spikes* spikes : play.world().all<Spikes>()) {
            // Only the locked spikes bound her run; the others are passed over.
            if (!spikes->locked()) continue;
            const Box box = spikes->bounds();
            EXPECT_FALSE(caretaker->overlaps(*spikes)) << before.size();
            // Below the spikes, and no further than one step of her run.
            EXPECT_GE(caretaker->y, box.bottom) << before.size();
            EXPECT_LT(caretaker->y, box.bottom + VelisaOverworld::running_speed) << before.size();
        }
    }
}

TEST(SwitchLesson, ARunCutShortStartsOverAndWaitsForHerToComeAgain) {
    Lesson play;
    auto* area = play.world().find_if<TriggerActivate>(
        [](const TriggerActivate& one) { return one.trigger() == 24; });
    ASSERT_NE(area, nullptr);
    // Noted before any lever is pulled, so that the area can be put back exactly there for the
    // second attempt.
    const double placed = area->x;
    play.pull(left);
    play.only_pull(middle);
    const Point start = play.player().position();
    play.read_until([&] { return play.player().x > start.x; });
    const int first_shove = play.scene_frame();
    ASSERT_LT(play.player().x, 330);  // short of the spikes, which stay down

    // Taken off the area in the middle of the shove, and set on it again where he stood.
    play.player().move_to({200, 150});
    play.wait();
    // One frame off the area is enough to reset the scene's count.
    ASSERT_EQ(play.scene_frame(), 0);
    area->x = placed;
    play.player().move_to(start);
    play.read_until([&] { return play.player().x > start.x; });
    // The same frame as the first time shows that the scene began anew and did not resume where it
    // was cut.
    EXPECT_EQ(play.scene_frame(), first_shove);
    play.read_until([&] { return play.player().move; });
    EXPECT_GE(play.player().x, 335);
    EXPECT_EQ(play.flag(flag_ruins06_5_step), 5);
}

}  // namespace
}  // namespace vexmoor
