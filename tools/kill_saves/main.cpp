// Kills a game at random moments while it saves again and again, and checks each time that the
// store loads as the last save finished or as the one under way.
//
//   vexmoor-kill-saves [KILLS]

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/saving.h"
#include "harness/play.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

using Counter = std::atomic<int>;

// Each save differs from the one before all along the file, and in its length.
Flags numbered_save(Flags flag, int number) {
    flag[flag_gold] = flag[flag_kills] = flag[flag_flowerless_tree_done] = number;
    flag[flag_item1] = std::string(number % 50, 'x');
    return flag;
}

Counter& counter_shared_with_children() {
    void* memory =
        ::mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw FatalError("cannot share memory");
    return *new (memory) Counter(0);
}

[[noreturn]] void save_for_ever(Game& game, Counter& finished) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (;; ++finished) {
        game.flag = numbered_save(game.flag, finished + 1);
        if (!save_game(game)) ::_exit(1);
    }
}

void kill_while_saving(Game& game, Counter& finished) {
    const int before = finished;
    const pid_t child = ::fork();
    if (child < 0) throw FatalError("cannot start a process");
    if (child == 0) save_for_ever(game, finished);

    // The moment counts from the first save's end, so that a slow machine is caught saving too.
    while (finished == before) {
        if (::waitpid(child, nullptr, WNOHANG) != 0) throw FatalError("saving failed");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(game.random.integer(0, 20'000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw FatalError("saving failed");
}

void run(int kills) {
    Play play;
    Game& game = play.game();
    play.new_game();
    play.enter(rm_ruins01);
    if (!save_game(game)) throw FatalError("saving failed");
    const Flags start = game.flag;

    Counter& finished = counter_shared_with_children();
    int mid_write = 0;
    int newer = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        kill_while_saving(game, finished);
        if (game.files.exists(std::string(save_file) + ".new")) ++mid_write;
        const bool loads = load_game(game);
        const bool is_new = game.flag == numbered_save(start, finished + 1);
        if (!loads || !(is_new || game.flag == numbered_save(start, finished))) {
            throw FatalError("the save was lost at kill " + std::to_string(kill));
        }
        if (is_new) ++newer;
    }
    std::cout << kills << " kills in " << finished << " saves, " << mid_write
              << " of them in mid-write: " << kills - newer << " loaded as the old save, " << newer
              << " as the new, none lost\n";
}

}  // namespace
}  // namespace vexmoor

int main(int argc, char** argv) try {
    const double kills = argc > 1 ? platform::parse_number(argv[1]).value_or(0) : 200;
    if (kills < 1 || kills > 1e6) throw platform::FatalError("usage: vexmoor-kill-saves [KILLS]");
    vexmoor::run(static_cast<int>(kills));
} catch (const platform::FatalError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
