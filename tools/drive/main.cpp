// vexmoor-drive [--seed N] [--files DIR]
//
// Plays the real game without a window. Reads one command a line, and answers each with one line of
// JSON: the game's state, or {"error": ...}.
//
//   new NAME           start a new game         hold KEY, release KEY   change a key
//   flag N VALUE       set a flag               press KEY               one frame down, one up
//   room NAME [X Y]    enter a room             wait N                  N frames
//   battle SET         enter a battle           shot FILE               one frame, saved as a PNG

#include <iostream>
#include <map>
#include <sstream>

#include "drive/report.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {
namespace {

// The words after a command.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    bool any_left() { return !(words_ >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw FatalError("a word is missing");
        return next;
    }
    std::string rest() {
        std::string all;
        std::getline(words_ >> std::ws, all);
        return all;
    }
    double number() { return known(parse_number, "number"); }
    int whole(int lowest, int highest) {
        const double value = number();
        if (value < lowest || value > highest || value != std::floor(value)) {
            throw FatalError(number_text(value) + " is out of range");
        }
        return static_cast<int>(value);
    }
    Key key() { return known(key_named, "key"); }
    Room room() { return known(room_named, "room"); }

private:
    template <class T>
    T known(std::optional<T> (*look_up)(std::string_view), const char* what) {
        const std::string name = word();
        if (const auto found = look_up(name)) return *found;
        throw FatalError(name + " is no " + what);
    }

    std::istringstream words_;
};

void set_flag(Play& play, Arguments& arguments) {
    const int index = arguments.whole(0, Flags::size - 1);
    if (!play.game().flag.set_spelled(index, arguments.rest())) {
        throw FatalError("that entry holds a number");
    }
}

void enter_room(Play& play, Arguments& arguments) {
    const Room room = arguments.room();
    std::optional<Point> at;
    if (arguments.any_left()) at = Point{arguments.number(), arguments.number()};
    play.enter(room, at);
}

void run(Play& play, const std::string& line) {
    using A = Arguments;
    static const std::map<std::string, void (*)(Play&, A&)> commands{
        {"new", [](Play& p, A& a) { p.new_game(a.rest()); }},
        {"flag", set_flag},
        {"room", enter_room},
        {"battle", [](Play& p, A& a) { p.battle(static_cast<BattleSet>(a.whole(-999, 999))); }},
        {"hold", [](Play& p, A& a) { p.hold(a.key()); }},
        {"release", [](Play& p, A& a) { p.release(a.key()); }},
        {"press", [](Play& p, A& a) { p.press(a.key()); }},
        {"wait", [](Play& p, A& a) { p.wait(a.whole(0, 1'000'000'000)); }},
        {"shot", [](Play& p, A& a) { save_png(p.shot(), a.rest()); }},
    };
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw FatalError(name + " is no command");
    if (!play.world().ended()) command->second(play, arguments);
}

PlayOptions read_options(const std::vector<std::string>& words) {
    PlayOptions options{.debug_build = build_version().debug_build};
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const bool has_value = i + 1 < words.size();
        if (words[i] == "--seed" && has_value && parse_number(words[i + 1])) {
            options.seed = std::stoull(words[i + 1]);
        } else if (words[i] == "--files" && has_value) {
            options.files = words[i + 1];
        } else {
            throw FatalError("usage: vexmoor-drive [--seed N] [--files DIR]");
        }
    }
    return options;
}

void serve(Play& play) {
    std::size_t warnings_told = 0;
    for (std::string line; std::getline(std::cin, line);) {
        nlohmann::ordered_json answer;
        try {
            run(play, line);
            answer = report(play);
        } catch (const FatalError& error) {
            answer = {{"error", error.what()}};
        }
        while (warnings_told < play.warnings().size()) {
            std::cerr << play.warnings()[warnings_told++] << '\n';
        }
        std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << std::endl;
    }
}

}  // namespace
}  // namespace vexmoor

int main(int count, char** words) {
    try {
        vexmoor::Play play(vexmoor::read_options({words + 1, words + count}));
        vexmoor::serve(play);
    } catch (const std::exception& error) {
        std::cerr << "vexmoor-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
