#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/asset_name.h"
#include "platform/color.h"
#include "platform/motion.h"

namespace platform {

class Canvas;
class Engine;
class Instance;
class Polyline;
class Properties;
struct SpriteSheet;

// A countdown that is a member of an instance:  Alarm blink_{*this, [this] { blink(); }};
// Alarms that are due in one frame fire in the order of their declaration.
class Alarm {
public:
    Alarm(Instance& owner, std::function<void()> action);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Fires this many frames later, replacing an earlier setting. Fractions are cut off; 0 or less
    // never fires.
    void set(double frames);
    void cancel() { due_ = never; }
    bool is_set() const { return due_ != never; }

private:
    friend class Instance;
    static constexpr long never = -1;

    Instance& owner_;
    std::function<void()> action_;
    long due_ = never;
};

// A collision shape that comes from the map instead of a sprite: a rectangle hanging from the
// instance's position, or the half of it in one corner.
struct Area {
    enum class Fill { whole, lower_right, lower_left, upper_right, upper_left };
    Point extent;
    Fill fill = Fill::whole;
};

enum class PathPlacement {
    absolute,  // the instance jumps to the path's start
    relative,  // the path is moved to start where the instance stands
};

// Something in the room. A kind is a class that overrides the handlers it needs. Its constructor
// sets fields; the rest of the game can be reached from create() on.
class Instance : public std::enable_shared_from_this<Instance> {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    double x = 0;
    double y = 0;
    Point previous;  // where it stood before the last motion phase
    Motion motion;

    Sprite sprite;
    double image_index = 0;
    double image_speed = 0;
    double image_alpha = 1;
    double image_xscale = 1;
    double image_yscale = 1;
    double image_angle = 0;
    Color image_blend = colors::white;
    bool visible = true;  // only draw_self() heeds it; draw handlers always run
    double depth = 0;     // lower is nearer the viewer

    std::optional<Area> area;  // if set, it collides by this and not by its sprite
    bool persistent = false;   // survives room changes

    Point position() const { return {x, y}; }
    // Its place in the order of creation, which no other instance of its world shares. Unlike its
    // address, it is the same in every run of a game.
    long serial() const { return serial_; }
    void move_to(Point place) {
        x = place.x;
        y = place.y;
    }
    void move_towards(Point target, double speed) {
        motion.set(speed, direction_of(target - position()));
    }

    // The instance stops existing at once, but its memory lasts to the end of the frame.
    void destroy();
    bool exists() const { return state_ == State::active; }
    void deactivate();
    void activate();

    // While it follows a path, which it does to the end, its own speeds do not move it.
    void path_start(Path path, double speed, PathPlacement placement);
    void path_end();  // also sets the position back to 0
    bool on_path() const { return walk_.path != nullptr; }
    double path_position() const { return walk_.position; }  // stays at exactly 1 after the end

    const SpriteSheet& sheet() const;  // of its sprite, which must be set
    int frame() const;                 // the whole frame that image_index shows
    void draw_self(Canvas& canvas) const { draw_at(canvas, position()); }
    void draw_at(Canvas& canvas, Point place) const;

    // An instance with neither area nor sprite has an empty box and touches nothing.
    Box bounds() const;
    bool overlaps(const Instance& other, Point shift = {}) const;  // with this one shifted
    bool outside_room() const;
    bool outside_view() const;

    // Handlers, in the order of a life and of a frame.
    virtual void create() {}
    virtual void configure(const Properties& /*settings*/) {}  // placed instances only
    virtual void room_start() {}
    virtual void animation_end() {}
    virtual void begin_step() {}
    virtual void step() {}
    virtual void collide() {}  // after motion: the place to ask what it touches
    virtual void end_step() {}
    virtual void draw_begin(Canvas& /*canvas*/) {}
    virtual void draw(Canvas& canvas) { draw_self(canvas); }
    virtual void draw_end(Canvas& /*canvas*/) {}
    virtual void draw_gui_begin(Canvas& /*canvas*/) {}
    virtual void draw_gui(Canvas& /*canvas*/) {}
    virtual void draw_gui_end(Canvas& /*canvas*/) {}
    virtual void room_end() {}
    virtual void destroyed() {}  // not when it is dropped with its room

protected:
    Engine& engine() const { return *engine_; }

private:
    friend class Alarm;
    friend class Population;
    friend class World;

    enum class State { active, inactive, gone };
    struct Walk {
        const Polyline* path = nullptr;
        Point shift;
        double speed = 0;
        double travelled = 0;
        double position = 0;
    };

    void animate();
    void run_alarms();
    void run_motion();
    bool fills_its_bounds() const;
    bool covers(Point point) const;

    Engine* engine_ = nullptr;
    long serial_ = 0;
    State state_ = State::active;
    long deactivated_at_ = 0;
    std::vector<Alarm*> alarms_;
    Walk walk_;
    mutable Sprite sheet_name_;
    mutable const SpriteSheet* sheet_ = nullptr;
};

// Holds an instance across frames, and goes empty when it no longer exists.
template <class Kind>
class Handle {
public:
    Handle() = default;
    Handle(Kind& instance) : instance_(instance.weak_from_this()) {}

    Kind* get() const {
        const auto held = instance_.lock();
        return held && held->exists() ? static_cast<Kind*>(held.get()) : nullptr;
    }
    // Also finds an instance that is deactivated.
    void activate() const {
        if (const auto held = instance_.lock()) held->activate();
    }

private:
    std::weak_ptr<Instance> instance_;
};

// A kind's class name without its namespaces: the name that maps place it by.
std::string kind_name(const std::type_info& kind);

}  // namespace platform
