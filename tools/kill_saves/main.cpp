// Kills a game at random moments while it saves again and again, and checks each time that the
// store loads as the last save finished or as the one under way.
//
//   vexmoor-kill-saves [KILLS]
//   vexmoor-kill-saves --link KILLS       the save is a link to a file in another folder, beside
//                                         which the player keeps files of their own
//   vexmoor-kill-saves --copies SECONDS   two copies of the game save, store the name and write the
//                                         settings into one folder at once, and one or the other is
//                                         killed, while a third reads the three files

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ini_files.h"
#include "core/lockbox.h"
#include "core/saving.h"
#include "core/settings.h"
#include "harness/play.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

namespace fs = std::filesystem;
using Counter = std::atomic<int>;

// Each save differs from the one before all along the file, and in its length.
Flags numbered_save(Flags flag, int number) {
    flag[flag_gold] = flag[flag_kills] = flag[flag_flowerless_tree_done] = number;
    flag[flag_item1] = std::string(number % 50, 'x');
    return flag;
}

// So do the name, which tells its own length, and the settings.
std::string numbered_name(int number) {
    return std::to_string(number) + ":" + std::string(number % 40, 'x');
}

Settings numbered_settings(int number) {
    return {.quality = static_cast<Quality>(number % 4),
            .darkness = number % (2 * Settings::darkest + 1) - Settings::darkest,
            .vsync = number % 2 == 1,
            .window_size = static_cast<WindowSize>(number / 2 % 2)};
}

template <class Shared>
Shared& shared_with_children() {
    void* memory =
        ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw FatalError("cannot share memory");
    return *new (memory) Shared();
}

// A process that does the work until it is killed, as this one is when it ends.
template <class Work>
pid_t start_child(Work work) {
    const pid_t child = ::fork();
    if (child < 0) throw FatalError("cannot start a process");
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        work();
        ::_exit(1);
    }
    return child;
}

void kill_child(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw FatalError("saving failed");
}

void kill_while_saving(Play& play, Counter& finished) {
    Game& game = play.game();
    const int before = finished;
    const pid_t child = start_child([&] {
        for (;; ++finished) {
            game.flag = numbered_save(game.flag, finished + 1);
            if (!save_game(game)) {
                std::cerr << play.warnings().back() << '\n';
                return;
            }
        }
    });

    // The moment counts from the first save's end, so that a slow machine is caught saving too.
    while (finished == before) {
        if (::waitpid(child, nullptr, WNOHANG) != 0) throw FatalError("saving failed");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(game.random.integer(0, 20'000)));
    kill_child(child);
}

// What a folder holds, by name: the bytes of each file.
std::map<std::string, std::string> held_in(const std::string& folder) {
    std::map<std::string, std::string> all;
    for (const auto& entry : fs::directory_iterator(folder)) {
        all[entry.path().filename().string()] = read_file(entry.path()).value_or("");
    }
    return all;
}

void kill_saves(int kills, bool is_linked) {
    Play play;
    Game& game = play.game();
    play.new_game();
    play.enter(rm_ruins01);
    if (!save_game(game)) throw FatalError("saving failed");
    const Flags start = game.flag;

    // Beside the file that the link names, the player keeps files that look like the game's.
    const TemporaryFolder elsewhere;
    const std::string target = elsewhere.path() + "/file01";
    std::map<std::string, std::string> players_own;
    if (is_linked) {
        fs::rename(game.files.path(save_file), target);
        fs::create_symlink(target, game.files.path(save_file));
        for (const std::string name : {"file01.new", "file01.new.1", "notes"}) {
            if (write_file(elsewhere.path() + "/" + name, "mine")) throw FatalError("cannot write");
        }
        players_own = held_in(elsewhere.path());
        players_own["file01"] = "";
    }
    const std::string leftover = is_linked ? "file01." + program_name() + "-new" : "file01.new";

    Counter& finished = shared_with_children<Counter>();
    int mid_write = 0;
    int newer = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        kill_while_saving(play, finished);
        const std::string kill_named = " at kill " + std::to_string(kill);
        const fs::path folder = is_linked ? elsewhere.path() : game.files.path("");
        if (fs::exists(fs::symlink_status(folder / leftover))) ++mid_write;
        if (is_linked) {
            auto beside = held_in(elsewhere.path());
            beside.erase(leftover);
            beside["file01"] = "";
            if (beside != players_own)
                throw FatalError("files pile up beside the save" + kill_named);
        }
        const bool loads = load_game(game);
        const bool is_new = game.flag == numbered_save(start, finished + 1);
        if (!loads || !(is_new || game.flag == numbered_save(start, finished))) {
            throw FatalError("the save was lost" + kill_named);
        }
        if (is_new) ++newer;
    }
    std::cout << kills << " kills in " << finished << " saves, " << mid_write
              << " of them in mid-write: " << kills - newer << " loaded as the old save, " << newer
              << " as the new, none lost\n";
    if (!is_linked) return;

    if (!save_game(game)) throw FatalError("the save after them failed: " + play.warnings().back());
    auto beside = held_in(elsewhere.path());
    beside["file01"] = "";
    if (beside != players_own || !fs::is_symlink(game.files.path(save_file))) {
        throw FatalError("the save after them left the folder changed");
    }
    std::cout << "through a link, each left at most the game's own " << leftover
              << " beside the file; the save after them saved and cleared it, and the player's "
              << players_own.size() - 1 << " files there are as they were\n";
}

struct Tally {
    Counter begun;      // rounds of a save, the name and the settings, which numbers them
    Counter finished;   // rounds in which all three went through
    Counter refused;    // rounds in which one failed
    Counter reads;      // of all three files
    Counter not_whole;  // of those reads, ones that found a file that was not whole
};

// Whole, an ini file is what the game would write of what it holds, and holds what it must.
bool is_whole_ini(const std::string& bytes, const std::string& section,
                  const std::vector<std::string>& keys) {
    const Ini ini(bytes);
    const auto holds = [&](const std::string& key) { return !ini.text(section, key, "").empty(); };
    return !bytes.empty() && ini.contents() == bytes && std::ranges::all_of(keys, holds);
}

// The first of the three that is not one whole file, if any.
std::string not_whole(Game& game) {
    const auto bytes = [&](std::string_view name) {
        return read_file(game.files.path(name)).value_or("");
    };
    if (!std::holds_alternative<Lockbox>(
            Lockbox::load(bytes(save_file), game.build.encryption_key))) {
        return std::string(save_file);
    }
    const std::string name_file = bytes(game_ini_file);
    const std::string name = Ini(name_file).text("flag", "0", "");
    if (!is_whole_ini(name_file, "flag", {"0", "fun"}) ||
        numbered_name(parse_number(name.substr(0, name.find(':'))).value_or(-1)) != name) {
        return std::string(game_ini_file);
    }
    if (!is_whole_ini(bytes(settings_file), "Settings",
                      {"Graphics", "Darkness", "VSync", "Window Size"})) {
        return std::string(settings_file);
    }
    return "";
}

void save_all_for_ever(Play& play, Tally& tally, const Flags& start) {
    Game& game = play.game();
    game.random = Random(static_cast<std::uint64_t>(::getpid()));
    while (true) {
        const int number = ++tally.begun;
        game.flag = numbered_save(start, number);
        const bool saved = save_game(game);
        store_name(game, numbered_name(number));
        write_settings(game, numbered_settings(number));
        if (saved && game.unwritable_files.empty()) {
            ++tally.finished;
            continue;
        }
        if (++tally.refused == 1) std::cerr << "refused: " << play.warnings().back() << '\n';
        game.unwritable_files.clear();
    }
}

void read_for_ever(Game& game, Tally& tally) {
    for (;; ++tally.reads) {
        if (const std::string torn = not_whole(game); !torn.empty()) {
            if (++tally.not_whole == 1) std::cerr << "not whole: " << torn << '\n';
        }
    }
}

void kill_copies(double seconds) {
    Play play;
    Game& game = play.game();
    play.new_game(numbered_name(0));
    play.enter(rm_ruins01);
    write_settings(game, numbered_settings(0));
    if (!save_game(game)) throw FatalError("saving failed");
    const Flags start = game.flag;

    Tally& tally = shared_with_children<Tally>();
    const auto copy = [&] { return start_child([&] { save_all_for_ever(play, tally, start); }); };
    std::array copies{copy(), copy()};
    const pid_t reader = start_child([&] { read_for_ever(game, tally); });
    int kills = 0;
    int found_not_whole = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::microseconds(game.random.integer(0, 20'000)));
        pid_t& killed = copies.at(game.random.integer(0, 1));
        kill_child(killed);
        ++kills;
        if (!not_whole(game).empty()) ++found_not_whole;
        killed = copy();
    }
    for (const pid_t child : {copies[0], copies[1], reader}) kill_child(child);

    std::cout << seconds << " s of two copies saving into one folder: " << kills << " kills, "
              << tally.begun << " rounds of a save, the name and the settings begun, "
              << tally.finished << " went through and " << tally.refused << " were refused; "
              << tally.reads << " reads of all three found " << tally.not_whole
              << " not whole, and after the kills " << found_not_whole << '\n';
    if (tally.refused > 0 || tally.not_whole > 0 || found_not_whole > 0) {
        throw FatalError("the copies did not take turns");
    }
}

}  // namespace
}  // namespace vexmoor

int main(int argc, char** argv) try {
    const std::string usage = "usage: vexmoor-kill-saves [KILLS] | --link KILLS | --copies SECONDS";
    const std::string mode = argc > 2 ? argv[1] : "";
    const char* count = argc > 2 ? argv[2] : argc > 1 ? argv[1] : "200";
    const double number = platform::parse_number(count).value_or(0);
    if (!(mode.empty() || mode == "--link" || mode == "--copies") || argc > 3 || number < 1 ||
        number > 1e6) {
        throw platform::FatalError(usage);
    }
    if (mode == "--copies") {
        vexmoor::kill_copies(number);
    } else {
        vexmoor::kill_saves(static_cast<int>(number), mode == "--link");
    }
} catch (const platform::FatalError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
