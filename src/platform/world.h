/*
 * Holds the state of the running game world and the rectangle of it that is on screen. New objects
 * go through spawn, which builds them and hands them to admit; start enters the catalogue's first
 * room, and run_frame is the step to call after that. Requests to change room, restart or quit
 * just set a field, so a handler can make them in the middle of a frame.
 */
#pragma once

#include <optional>

#include "platform/catalog.h"
#include "platform/population.h"

namespace platform {

// The part of the room that fills the screen.
struct View {
    double x = 0;
    double y = 0;
    Size size;

    Point corner() const { return {x, y}; }
    Box box() const { return Box::of(size, corner()); }
    // A 320 by 240 view centred on (320, 240) gets its corner at (160, 120).
    void centre_on(Point centre) {
        x = centre.x - size.width / 2.0;
        y = centre.y - size.height / 2.0;
    }
};

// The current room, everything in it, and the order in which handlers run.
class World : public Population {
public:
    static constexpr int normal_frame_rate = 30;

    World(Engine& engine, Catalog catalog) : engine_(engine), catalog_(std::move(catalog)) {}

    // Runs the new instance's create handler, in which it already exists.
    template <class Kind, class... Arguments>
    Kind& spawn(Point at = {}, Arguments&&... arguments) {
        auto instance = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        // Taken before the move below, which leaves instance empty.
        Kind& made = *instance;
        admit(std::move(instance), at);
        return made;
    }

    // These take effect once the frame has been drawn.
    void go_to_room(int number) { next_room_ = number; }
    void restart() { restarting_ = true; }
    void quit() { quitting_ = true; }

    int room() const { return room_; }
    const std::string& room_name() const { return catalog_.rooms.at(room_).name; }
    // Before start has entered a room there is no map, and the size is a default one.
    Size room_size() const { return map_ ? map_->size : Size{}; }
    long rooms_entered() const { return rooms_entered_; }
    long frame() const { return frame_; }
    bool ended() const { return ended_; }
    Catalog& catalog() { return catalog_; }

    void start() { enter_room(catalog_.start_room); }
    void run_frame(Canvas& canvas);

    View view;
    int frame_rate = normal_frame_rate;

private:
    friend class Instance;

    void admit(std::shared_ptr<Instance> instance, Point at);
    void run_phase(void (Instance::*handler)());
    void run_pass(void (Instance::*handler)(Canvas&), Canvas& canvas);
    void draw(Canvas& canvas);
    void finish_frame();
    void enter_room(int number);
    void place(const Placement& placement, const RoomDefinition& definition);
    void run_room_start();
    void drop_instances(bool persistent_too);
    void sweep();

    Engine& engine_;
    Catalog catalog_;
    std::shared_ptr<const RoomMap> map_;
    std::vector<Instance*> draw_order_;
    int room_ = 0;
    // Empty while no change is asked for. A second request overwrites the first, so the last one
    // made counts.
    std::optional<int> next_room_;
    long rooms_entered_ = 0;
    long frame_ = 0;
    bool restarting_ = false;
    bool quitting_ = false;
    bool ended_ = false;
};

}  // namespace platform
