#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"

namespace platform {
class Display;
}

namespace vexmoor {

class Content;
class IvrelMain;
class Textbox;

// Loaded once for the whole process.
const Content& shared_content();
Display& offscreen_display();

// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct PlayOptions {
    std::uint64_t seed = 1;
    std::string files = {};  // the player's folder; a temporary one if empty
    bool debug_build = false;
    bool is_phone = false;
    AudioDevice* audio = nullptr;
    Host::Output progress = {};  // the progress log, unheard if empty
};

// The real game, played by keys and frames with no window, as fast as it goes. It begins in the
// start room. Tests, the driver and the bot are all built on it.
class Play {
public:
    explicit Play(const PlayOptions& options = {});
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    Game& game() const { return *game_; }
    World& world() const { return game_->world; }
    double& flag(NumberFlag entry) const { return game_->flag[entry]; }
    std::string& flag(TextFlag entry) const { return game_->flag[entry]; }
    IvrelMain& player() const;  // throws if there is none
    Textbox* text() const;      // the newest box, if any
    std::string shown() const;  // what it has typed so far
    const std::vector<std::string>& warnings() const { return warnings_; }

    void hold(Key key) { game_->input.set_key(key, true); }
    void release(Key key) { game_->input.set_key(key, false); }
    void press(Key key) { hold_for(key, 1); }
    void hold_for(Key key, int frames);  // and then one frame with the key up
    void wait(int frames = 1);
    // Gives the frames that passed. Throws if the limit does first.
    int wait_until(const std::function<bool()>& done, int limit = 3000);
    // Confirms each line of the open box once it is typed, until that box is gone or will not move
    // on. Gives the lines.
    std::vector<std::string> read_text();
    Image shot();  // one more frame, really drawn

    // Short cuts that a player does not have. Each runs frames until its room has started.
    void new_game(const std::string& name = "Ada");
    void enter(Room room, std::optional<Point> at = std::nullopt);  // else at its forward spot
    void battle(BattleSet set);
    // A small test map: a bare 640x480 floor with these instances, which from now on stands in for
    // that room, whose rules still apply. Starts a game if there is none.
    void stage(std::vector<Placement> placements, Point player_at = {100, 100},
               Room as = rm_ruins11);

private:
    void go_to(Room room);

    std::optional<TemporaryFolder> folder_;
    std::vector<std::string> warnings_;
    std::unique_ptr<Game> game_;
};

// For stage(): an instance whose box is that rectangle.
Placement marker(std::string kind, Box box, Properties settings = {});

}  // namespace vexmoor
