// vexmoor-bench: prints what the game costs, beside a bare window. It opens real windows where
// there is a display, and draws off screen otherwise.

#include <map>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/content.h"
#include "assets/sprites/puzzles.h"
#include "battle/dust.h"
#include "bench/measure.h"
#include "bot/bot.h"
#include "harness/play.h"
#include "platform/desktop/display.h"
#include "platform/desktop/openal_device.h"

namespace vexmoor {
namespace {

// Owns the window, or its off-screen counterpart, and times frames shown on it. A bare frame
// presents nothing, which gives the cost that the game's frames are compared with.
class Screen {
public:
    double bare_frame() {
        return milliseconds([&] { show(nullptr); });
    }
    double frame_of(Game& game) {
        // Done before the clock starts, and for each frame: the game may be new to this window,
        // and the density follows the window's present size.
        game.canvas.attach(display_.renderer());
        game.canvas.set_density(picture_density(display_.drawable_size()));
        return milliseconds([&] {
            game.run_frame(true);
            show(game.canvas.screen());
        });
    }
    Samples frames_of(Game& game, int count) {
        Samples frames;
        for (int i = 0; i < count; ++i) frames.add(frame_of(game));
        return frames;
    }

    void resize(Size size) {
        Window wanted{.size = size};
        display_.apply(wanted);
    }

private:
    void show(const Texture* frame) {
        display_.present(frame);
        // Inside the timed work, so that whatever finish() waits for is charged to this frame.
        display_.renderer().finish();
    }

    Display display_{
        std::getenv("DISPLAY") != nullptr ? Display::Mode::on_screen : Display::Mode::off_screen,
        "Vexmoor benchmark"};
};

// Linux gives ru_maxrss in KiB, so 51200 comes out as 50 MiB.
double peak_mib(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024; }

// Each start is a process of its own, so that nothing is warm but the disk's cache.
template <class Start>
void report_start(const char* what, Start start) {
    Samples times;
    rusage usage{};
    for (int run = 0; run < 5; ++run) {
        // A forked child gets a copy of what stdout still holds. Emptying it first keeps a flush
        // in the child from printing it twice.
        std::fflush(stdout);
        times.add(milliseconds([&] {
            // start has to end the child itself. If it returned, the child would carry on with
            // this loop as a second parent.
            if (fork() == 0) start();
            int status = 0;
            // The usage is the child's own and is overwritten by each run, so the memory printed
            // is that of the fifth, while the time is the median of all five.
            wait3(&status, 0, &usage);
            if (status != 0) std::exit(EXIT_FAILURE);
        }));
    }
    std::printf("%-34s %6.0f ms, %.0f MiB\n", what, times.median(), peak_mib(usage));
}

void report_starts() {
    report_start("first frame, bare window", [] {
        Screen screen;
        screen.bare_frame();
        // Ends the process without running destructors, so closing the window in an orderly way is
        // not part of the time.
        _exit(0);
    });
    // Shared by the five runs. They leave through _exit, so none of them destroys the parent's
    // folder.
    const TemporaryFolder files;
    report_start("first frame, the game", [&] {
        // Content, window and audio are made inside the child, so that their loading counts.
        const Content content;
        Screen screen;
        const auto audio = OpenAlDevice::open();
        screen.frame_of(*content.make_game({.files = Files(files.path()), .audio = audio.get()}));
        _exit(0);
    });
}

void report_windowless() {
    Play play;
    Bot bot(play.game(), Plan::gentle());
    const double taken = milliseconds([&] { bot.play_until([&] { return bot.finished(); }); });
    std::printf("%-34s %6.0f frames a second, the bot's thinking included\n",
                "windowless play-through",
                1000.0 * static_cast<double>(play.world().frame()) / taken);
}

struct Tour {
    std::map<Room, Samples> rooms;
    Samples dust;
    Samples room_changes;  // the frame that loads the room, and the first that shows it
};

Tour draw_play_through(Screen& screen, AudioDevice* audio) {
    Tour tour;
    Play play({.audio = audio});
    Game& game = play.game();
    Bot bot(game, Plan::cruel());
    for (long shown = game.world.rooms_entered(); !bot.finished();) {
        // Read before the frame runs, so a frame that changes the room is charged to the room it
        // began in.
        const Room room = game.room();
        const long entered = game.world.rooms_entered();
        // Outside the timed part, so the bot's thinking is left out here.
        bot.set_keys();
        const double time = screen.frame_of(game);
        tour.rooms[room].add(time);
        if (game.world.rooms_entered() != shown) tour.room_changes.add(time);
        // shown lags one frame behind. If the count goes from 5 to 6 during a frame, that frame
        // finds 6 against 5, and so does the next, since shown was set to the 5 read beforehand;
        // the one after finds 6 against 6.
        shown = entered;
        const auto* battle = game.world.find<BattleHandler>();
        if (game.world.any<Vaporise>() && battle->enemy.enemydeath) tour.dust.add(time);
    }
    return tour;
}

struct View {
    const char* what;
    Size window;
    bool under_wave;
};

// The room in a new game, in a window of that size and so drawn at its density.
Samples room_frames(Screen& screen, Room room, const View& view) {
    Play play;
    play.new_game();
    play.enter(room);
    if (view.under_wave) play.game().links.start_screen_wave(play.game());
    screen.resize(view.window);
    Samples frames = screen.frames_of(play.game(), 400);
    // The reports share this window, so it goes back to its usual size for the next of them.
    screen.resize(screen_size);
    return frames;
}

// Rocks of a hundred pieces each, drifting too slowly to be gone before the end.
double dust_frame(Screen& screen, int pieces) {
    Play play;
    play.stage({});
    const Box view = grown(play.world().view.box(), -30);
    Random& random = play.game().random;
    // Counts the pieces each rock really has after the wait, so the total may pass the number
    // asked for. With 0 no rock is made, and the empty stage serves as the baseline.
    for (int made = 0; made < pieces;) {
        const Point at{random.real(view.left, view.right), random.real(view.top, view.bottom)};
        auto& dust = play.world().spawn<Vaporise>(at, spr_PushableRock, 400);
        play.wait(20);
        made += static_cast<int>(dust.pieces());
    }
    for (auto* dust : play.world().all<Vaporise>()) dust->rise();
    return screen.frames_of(play.game(), 200).median();
}

void report_drawing() {
    Screen screen;
    const auto audio = OpenAlDevice::open();
    Samples bare;
    for (int i = 0; i < 1000; ++i) bare.add(screen.bare_frame());
    // Needs bare to be filled already: a median of 3 ms against a bare 1.5 ms is printed as 2.0.
    const auto report = [&](const std::string& what, const Samples& frames) {
        std::printf("%-34s %6.2f ms median (%.1f bare), %.2f ms 99th percentile\n", what.c_str(),
                    frames.median(), frames.median() / bare.median(), frames.percentile(99));
    };
    report("bare frame", bare);

    const Tour tour = draw_play_through(screen, audio.get());
    // Compared by median, so that a single slow frame, such as one that loads a room, does not
    // decide it.
    const auto& [room, frames] =
        *std::ranges::max_element(tour.rooms, {}, [](auto& one) { return one.second.median(); });
    report("costliest: " + std::string(name_of(room)), frames);
    report("a death's dust", tour.dust);

    const Size large{1280, 960};
    for (const View& view : {View{"that room under the screen wave", screen_size, true},
                             View{"that room in the large window", large, false},
                             View{"the large window, under the wave", large, true}}) {
        report(view.what, room_frames(screen, room, view));
    }
    std::printf("%-34s %6.2f ms\n", "longest room change", tour.room_changes.percentile(100));

    const double no_dust = dust_frame(screen, 0);
    for (const int pieces : {1000, 2500, 5000, 10000}) {
        // Taking off the empty stage leaves the dust alone: 6 ms more for 2500 pieces is 2.4 ms a
        // thousand.
        const double cost = dust_frame(screen, pieces) - no_dust;
        std::printf("dust of %5d pieces %20.2f ms, %.2f ms a thousand\n", pieces, cost,
                    1000 * cost / pieces);
    }
}

}  // namespace
}  // namespace vexmoor

int main() {
    // The starts come first because they fork: this process has as yet no window, audio device or
    // game for the children to inherit.
    vexmoor::report_starts();
    vexmoor::report_windowless();
    vexmoor::report_drawing();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-34s %6.0f MiB\n", "peak memory, all of the above", vexmoor::peak_mib(usage));
}
