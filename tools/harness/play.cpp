/*
 * Runs the game from code by setting keys and running frames, and adds short cuts into rooms and
 * battles. Nearly all waiting goes through wait, which stops once the world has ended. The short
 * cuts share go_to, which returns after the new room has started, so whatever they set afterwards
 * overrides the room's own start.
 */
#include "harness/play.h"

#include <cstdlib>
#include <filesystem>

#include "app/content.h"
#include "core/ini_files.h"
#include "dialogue/textbox.h"
#include "overworld/exits.h"
#include "overworld/overworld_handler.h"
#include "overworld/player.h"
#include "overworld/room_swap.h"
#include "platform/desktop/display.h"
#include "platform/error.h"
#include "platform/text.h"

namespace vexmoor {

const Content& shared_content() {
    static const Content content;
    return content;
}

Display& offscreen_display() {
    // Never closed: the graphics driver is gone by the time statics are destroyed.
    static auto* const display = new Display(Display::Mode::off_screen, "Vexmoor");
    return *display;
}

TemporaryFolder::TemporaryFolder()
    : path_((std::filesystem::temp_directory_path() / "vexmoor-XXXXXX").string()) {
    // mkdtemp writes the chosen name over the X's, so path_ holds the real folder from here on.
    if (::mkdtemp(path_.data()) == nullptr) throw FatalError("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw for a file it can't delete, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Placement marker(std::string kind, Box box, Properties settings) {
    return {std::move(kind),
            {box.left, box.top},
            Point{box.width(), box.height()},
            std::move(settings)};
}

Play::Play(const PlayOptions& options) {
    fail_writes_past_the_size_limit();  // as the game does
    Build build = build_version();
    build.debug_build = options.debug_build;
    // The temporary folder is made only if no folder was given. It and warnings_ are declared
    // before game_, so they outlive the game that uses them. The error output holds this, so a
    // Play must stay at its address.
    game_ = shared_content().make_game(
        {.files = Files(options.files.empty() ? folder_.emplace().path() : options.files),
         .seed = options.seed,
         .audio = options.audio,
         .is_phone = options.is_phone,
         .debug_output = options.progress,
         .error_output = [this](std::string_view line) { warnings_.emplace_back(line); }},
        build);
}

IvrelMain& Play::player() const {
    IvrelMain* found = find_player(*game_);
    if (found == nullptr) throw FatalError("there is no player in " + world().room_name());
    return *found;
}

Textbox* Play::text() const {
    const auto boxes = world().all<Textbox>();
    return boxes.empty() ? nullptr : boxes.back();
}

std::string Play::shown() const {
    return text() == nullptr ? "" : encode_utf8(text()->typing.shown());
}

void Play::hold_for(Key key, int frames) {
    hold(key);
    wait(frames);
    release(key);
    // Without this frame with the key up, a second press straight after would look like one long
    // hold.
    wait();
}

void Play::wait(int frames) {
    for (; frames > 0 && !world().ended(); --frames) game_->run_frame();
}

// The condition is tested before any frame runs, so one that already holds gives 0. A limit of 2
// tests it after 0, 1 and 2 frames.
int Play::wait_until(const std::function<bool()>& done, int limit) {
    for (int frames = 0; frames <= limit; ++frames) {
        if (done()) return frames;
        wait();
    }
    throw FatalError("still waiting after " + std::to_string(limit) + " frames, in " +
                     world().room_name());
}

std::vector<std::string> Play::read_text() {
    std::vector<std::string> lines;
    if (text() == nullptr) return lines;
    // The box may be destroyed in any frame, so it is held by a handle and checked again after
    // each wait. The loop also ends if the last press left the line number as it was.
    const Handle<Textbox> box(*text());
    for (int confirmed = -1; box.get() != nullptr && box.get()->line() != confirmed;) {
        wait_until([&] { return box.get() == nullptr || box.get()->typing.typed(); });
        if (box.get() == nullptr) break;
        confirmed = box.get()->line();
        lines.push_back(encode_utf8(box.get()->typing.line().text));
        press(Key::z);
    }
    return lines;
}

Image Play::shot() {
    game_->canvas.attach(offscreen_display().renderer());
    game_->run_frame(true);
    return game_->canvas.capture();
}

void Play::go_to(Room room) {
    // Entries are counted because the room asked for may be the present one, whose name would not
    // change. A room swap under way is dropped first, so that it can't interfere.
    const long entered = world().rooms_entered();
    world().destroy_all<RoomSwapHandler>();
    game_->overworld.roomswitch = false;
    game_->go_to(room);
    wait_until([&] { return world().rooms_entered() > entered || world().ended(); }, 2);
}

void Play::new_game(const std::string& name) {
    // The purge comes first, so that the name and gamestart set below survive it.
    overworld_purge(*game_, Purge::everything);
    store_name(*game_, name);
    game_->overworld.gamestart = true;
    world().frame_rate = World::normal_frame_rate;
    go_to(rm_RuinsIntro);
}

void Play::enter(Room room, std::optional<Point> at) {
    go_to(room);
    IvrelMain* found = find_player(*game_);
    // A room without a player is left as it started, and at is ignored.
    if (found == nullptr) return;

    const Instance* spot = world().find<NextRoomSpot>();
    if (spot == nullptr) spot = world().find<ArrivalSpot>();
    // A given place wins, then the NextRoomSpot, then the ArrivalSpot, and without any of them he
    // stays where the room put him.
    found->move_to(at.value_or(spot != nullptr ? spot->position() : found->position()));
    found->path_end();
    found->visible = true;
    found->move = true;
    game_->overworld.cutscene = false;
    game_->overworld.player_move_cutscene = false;
    game_->camera.cameratype = CameraType::follow;
}

void Play::battle(BattleSet set) {
    // player() throws if there is none, before anything has changed. His place must be remembered
    // before he is destroyed, and the battle set chosen before the room starts.
    player().remember_place();
    player().destroy();
    game_->audio.pause(game_->music.stream);
    game_->battle.battleset = set;
    go_to(rm_Battle);
}

void Play::stage(std::vector<Placement> placements, Point player_at, Room as) {
    // The map is replaced before enter loads the room. new_game ends in a room of its own, so it
    // has to come before enter too.
    world().catalog().rooms.at(number_of(as)).map =
        std::make_shared<const RoomMap>(RoomMap{screen_size, std::move(placements)});
    if (!world().any<OverworldHandler>()) new_game();
    enter(as, player_at);
}

}  // namespace vexmoor
