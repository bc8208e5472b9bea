/*
 * Runs a small world frame by frame and checks in what order its instances hear of things, and
 * what survives a change of room. Probes pass each handler they override to a listener, and the
 * fixture's helpers turn those calls into words in one shared log. A test sets up its probes, runs
 * some frames and compares the whole log, so an extra, missing or misplaced call fails it. The log
 * grows until a test clears it. The ramp and random tests at the end need no world.
 */
#include "platform/bench.h"

namespace platform {
namespace {

// Runs a function, given the handler's name, in each of its handlers.
class Probe : public Instance {
public:
    using Listener = std::function<void(Probe&, const std::string&)>;

    // The default listener does nothing, for tests that only watch where a probe goes.
    explicit Probe(Listener listener = [](Probe&, const std::string&) {})
        : listener_(std::move(listener)) {}

    void create() override { hear("create"); }
    void room_start() override { hear("room_start"); }
    void animation_end() override { hear("animation_end"); }
    void begin_step() override { hear("begin_step"); }
    void step() override { hear("step"); }
    void collide() override { hear("collide"); }
    void end_step() override { hear("end_step"); }
    void draw_begin(Canvas&) override { hear("draw_begin"); }
    void draw(Canvas&) override { hear("draw"); }
    void draw_end(Canvas&) override { hear("draw_end"); }
    void draw_gui(Canvas&) override { hear("draw_gui"); }
    void room_end() override { hear("room_end"); }
    void destroyed() override { hear("destroyed"); }

    // The alarm is built before listener_, which is declared below it. That works because the
    // callback reaches listener_ only when it is called.
    Alarm alarm{*this, [this] { hear("alarm"); }};

private:
    void hear(const std::string& handler) { listener_(*this, handler); }

    Listener listener_;
};

struct WorldRules : testing::Test, Bench {
    Probe& on(const std::string& handler, const std::function<void(Probe&)>& action) {
        // The name and the action are copied into the listener, since it outlives this call. What
        // the action itself captured by reference must still last as long as the probe can hear.
        return world.spawn<Probe>({}, [=](Probe& self, const std::string& heard) {
            if (heard == handler) action(self);
        });
    }
    // Writes its name into the log in each of these handlers.
    Probe& logging(const std::string& name, const std::vector<std::string>& handlers) {
        return world.spawn<Probe>({}, [=, this](Probe&, const std::string& heard) {
            if (std::ranges::count(handlers, heard) > 0) log += name + "." + heard + " ";
        });
    }

    std::string log;
};

TEST_F(WorldRules, AFrameRunsItsPhasesInOrderAndChangesRoomAfterDrawing) {
    auto& probe = world.spawn<Probe>({}, [&](Probe& self, const std::string& heard) {
        // The plus marks handlers that run after the move: x turns positive between step and
        // collide.
        log += heard + (self.x > 0 ? "+ " : " ");
        // Asked for in the first phase of the frame, the change still waits until draw_gui is
        // over.
        if (heard == "begin_step") world.go_to_room(1);
    });
    probe.alarm.set(1);
    probe.motion.set_hspeed(1);
    run();
    EXPECT_EQ(log,
              "create begin_step alarm step collide+ end_step+ draw_begin+ draw+ draw_end+ "
              "draw_gui+ room_end+ ");
    EXPECT_EQ(world.room_name(), "second");
}

TEST_F(WorldRules, QuittingFinishesTheFrameAndThenNoMorePass) {
    on("step", [&](Probe&) { world.quit(); });
    logging("a", {"draw"});
    // The frame that quits still draws, and the other two of the three never run.
    run(3);
    EXPECT_EQ(log, "a.draw ");
    EXPECT_TRUE(world.ended());
}

TEST_F(WorldRules, ANewInstanceExistsAtOnceAndJoinsOnlyTheLaterPhases) {
    on("create", [&](Probe&) { EXPECT_EQ(world.count<Probe>(), 1); });
    on("step", [&](Probe& self) {
        logging("new", {"step", "end_step"});
        // Without this the spawner would make another probe in the second frame.
        self.destroy();
    });
    run(2);
    // The newcomer misses the step phase it was made in, hears that frame's end_step, and takes
    // full part from the second frame on.
    EXPECT_EQ(log, "new.end_step new.step new.end_step ");
}

TEST_F(WorldRules, ADestroyedInstanceIsGoneAtOnceAndHearsOfItOnce) {
    Handle<Probe> victim;
    on("step", [&](Probe& self) {
        // The raw pointer is used again after the first destroy(), so a destroyed instance has to
        // stay in memory for the rest of the handler, although its handle is already null.
        Probe* doomed = victim.get();
        doomed->destroy();
        doomed->destroy();
        self.destroy();
        log += victim.get() == nullptr && !world.any<Probe>() ? "gone " : "still there ";
    });
    victim = logging("victim", {"step", "draw", "destroyed"});
    run(2);
    // The victim was made after the destroyer, so its step was still to come in this frame and is
    // skipped, as is its drawing.
    EXPECT_EQ(log, "victim.destroyed gone ");
}

TEST_F(WorldRules, ADeactivatedInstanceStandsStillWithItsAlarms) {
    Probe& sleeper = logging("a", {"alarm"});
    sleeper.alarm.set(3);
    sleeper.motion.set_hspeed(1);
    // One of the alarm's three frames passes here. The ten asleep count for nothing, and the two
    // after waking bring it to fire with x at 3.
    run();
    sleeper.deactivate();
    run(10);
    EXPECT_TRUE(world.find<Probe>() == nullptr && !world.any<Probe>());
    sleeper.activate();
    run();
    EXPECT_EQ(log, "");
    run();
    EXPECT_EQ(log, "a.alarm ");
    EXPECT_EQ(sleeper.x, 3);
}

TEST_F(WorldRules, StepsGoByCreationAndDrawingByDepth) {
    logging("a", {"step", "draw"});
    logging("b", {"step", "draw"}).depth = 5;
    logging("c", {"step", "draw"});
    run();
    // The highest depth is drawn first, and equal depths go by creation. Once b drops from 5 to 0
    // it falls back between a and c.
    EXPECT_EQ(log, "a.step b.step c.step b.draw a.draw c.draw ");
    world.all<Probe>()[1]->depth = 0;
    log.clear();
    run();
    EXPECT_EQ(log, "a.step b.step c.step a.draw b.draw c.draw ");
}

TEST_F(WorldRules, AlarmsFireWholeFramesLaterAndCanBeSetAgain) {
    using Frames = std::vector<long>;
    for (const auto& [setting, expected] : std::vector<std::pair<double, Frames>>{
             {2, {2, 4, 6}}, {3.9, {3, 6}}, {0.9, {}}, {0, {}}, {-2, {}}}) {
        Frames fired;
        const long start = world.frame();
        const double frames = setting;
        Probe& probe = on("alarm", [&](Probe& self) {
            fired.push_back(world.frame() - start);
            self.alarm.set(frames);
        });
        // The second setting has to replace this one. For 0.9, 0 and -2 that means the alarm is
        // cancelled, or it would fire in the first frame.
        probe.alarm.set(1);
        // Fractions are cut off: 3.9 fires after 3 frames, and again 3 frames after it is set anew
        // in its own handler.
        probe.alarm.set(frames);
        run(6);
        // The action refers to variables of this pass of the loop, so the probe must not outlive
        // it.
        probe.destroy();
        EXPECT_EQ(fired, expected) << frames;
    }
}

struct Placed : Instance {
    // Runs before configure(), so a placement without settings keeps 1 and the other ends with 7.
    void create() override { value = 1; }
    void configure(const Properties& settings) override { settings.read("value", value); }
    void room_start() override { engine().world.view.x += value; }

    int value = 0;
};

TEST_F(WorldRules, ARoomChangeDropsPlacesSetsUpAndThenStarts) {
    world.catalog().add_kinds<Placed>();
    RoomDefinition& second = world.catalog().rooms[1];
    second.map = std::make_shared<const RoomMap>(
        RoomMap{screen_size, {{"Placed", {}, {}, {{"value", 7.0}}}, {"Placed", {}}}});
    second.set_up = [&](Engine&) {
        for (const Placed* one : world.all<Placed>()) log += std::to_string(one->value) + " ";
        logging("set_up", {"room_start"});
        // A probe made while room_start is being given out does not hear it, so "too_late" is
        // missing from the log.
        on("room_start", [&](Probe&) { logging("too_late", {"room_start"}); });
        logging("lasting", {"room_start"}).persistent = true;
    };
    const Handle dropped = logging("dropped", {"room_end", "destroyed", "room_start"});
    on("room_end", [&](Probe&) { logging("parting", {"room_start"}).persistent = true; });
    world.view.x = 50;
    world.go_to_room(1);
    run();
    // The set-up sees the placed values before any room_start. Persistent instances hear
    // room_start first, so "lasting" precedes "set_up" although it was made later. The dropped
    // probe hears room_end but not destroyed.
    EXPECT_EQ(log, "dropped.room_end 7 1 parting.room_start lasting.room_start set_up.room_start ");
    EXPECT_EQ(dropped.get(), nullptr);
    // The view starts over in the new room, losing the 50, and the two placed instances then add 7
    // and 1.
    EXPECT_EQ(world.view.x, 8);
}

TEST_F(WorldRules, ASetUpMaySendTheGameOn) {
    world.catalog().rooms[1].set_up = [&](Engine&) { world.go_to_room(0); };
    world.go_to_room(1);
    run();
    EXPECT_EQ(world.room_name(), "first");
    // The first room, the second and the first again, all within one frame.
    EXPECT_EQ(world.rooms_entered(), 3);
}

TEST_F(WorldRules, ARestartLeavesNothingBehind) {
    world.go_to_room(1);
    run();
    logging("a", {"destroyed"}).persistent = true;
    engine.audio.play_looped(tone);
    engine.audio.open_stream("music/any.ogg");
    world.frame_rate = 60;
    world.restart();
    run();
    // Even the persistent probe is gone, and the empty log shows that it was not told.
    EXPECT_FALSE(world.any<Instance>() || engine.audio.is_playing(tone));
    EXPECT_EQ(std::tuple(log, world.room(), world.frame_rate, engine.audio.open_streams()),
              std::tuple("", 0, 30, 0));
}

TEST_F(WorldRules, SpeedAndDirectionAreTheAxisSpeedsAndThePreviousPlaceLasts) {
    Point seen;
    Probe& mover = on("begin_step", [&](Probe& self) { seen = self.previous; });
    mover.motion.set(2, 90);
    run(3);
    EXPECT_EQ(mover.position(), (Point{0, -6}));
    // In the third begin_step the probe stands at -4, but the previous place is still that of the
    // frame before, -2.
    EXPECT_EQ(seen, (Point{0, -2}));
    mover.motion.set_hspeed(-2);
    // The vertical speed of -2 is kept, so both axes now run at -2: up and to the left.
    EXPECT_DOUBLE_EQ(mover.motion.direction(), 135);
    EXPECT_DOUBLE_EQ(mover.motion.speed(), std::sqrt(8));
}

TEST_F(WorldRules, APathEndsExactlyOnItsLastPoint) {
    for (const auto& [placement, end] : {std::pair{PathPlacement::absolute, Point{20, 20}},
                                         {PathPlacement::relative, Point{110, 60}}}) {
        auto& walker = world.spawn<Probe>({100, 50});
        walker.path_start(elbow, 3, placement);
        run(3);
        // Three steps of 3 make 9, and 0.45 of the path, so it is 20 long. After six steps it is
        // at 18, and a seventh would overshoot, yet it must stop on the point itself.
        EXPECT_EQ(std::pair(walker.motion.direction(), walker.path_position()),
                  std::pair(0.0, 0.45));
        run(3);
        EXPECT_EQ(walker.motion.direction(), 270);
        EXPECT_TRUE(walker.on_path());
        run(5);
        EXPECT_EQ(walker.position(), end);
        EXPECT_EQ(walker.path_position(), 1);
    }
}

TEST_F(WorldRules, AnimationWrapsBothWaysAndEndsBeforeItIsDrawn) {
    auto& probe = world.spawn<Probe>({}, [&](Probe& self, const std::string& heard) {
        if (heard == "animation_end") log += "|";
        if (heard == "draw") log += std::to_string(self.frame());
    });
    probe.sprite = square;
    probe.image_speed = 0.1;
    run(21);
    // The picture advances before it is drawn. Ten tenths must count as a whole one, though in
    // doubles they add up to slightly less, or the tenth digit would still be 0.
    EXPECT_EQ(log, "0000000001111111111|00");
    log.clear();
    probe.sprite = hook;
    probe.image_speed = -0.5;
    run(5);
    // Going backwards, the first step falls below zero and wraps to the last picture, which also
    // counts as an end.
    EXPECT_EQ(log, "|1100|1");
}

TEST(Ramps, TenTenthsArriveExactly) {
    double value = 1;
    int steps = 0;
    // Plain subtraction would leave about 1e-16 after ten steps and need an eleventh. The limit of
    // 20 ends the loop if zero is never met.
    for (; value != 0 && steps < 20; ++steps) value = approach(value, 0, 0.1);
    EXPECT_EQ(steps, 10);
}

TEST(Random, ASeedFixesEveryDrawAndRangesIncludeBothEnds) {
    const auto draws = [](std::uint64_t seed) {
        Random random(seed);
        // Reseeding must depend on the seed too, or two runs with the same seed would differ.
        random.reseed();
        std::vector<int> drawn(200);
        for (int& one : drawn) one = random.integer(-2, 2);
        return drawn;
    };
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
    // With 200 draws from five values, missing an end is next to impossible, and the fixed seed
    // gives the same outcome on each run.
    EXPECT_EQ(std::ranges::min(draws(5)), -2);
    EXPECT_EQ(std::ranges::max(draws(5)), 2);
}

}  // namespace
}  // namespace platform
