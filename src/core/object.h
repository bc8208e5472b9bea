#pragma once

#include "core/game.h"

namespace vexmoor {

// An instance of this game, with short ways to what nearly every kind needs.
class Object : public Instance {
public:
    Game& game() const { return static_cast<Game&>(engine()); }

    // The first instance of a kind that this one would overlap if it were shifted, if any.
    template <class Kind>
    Kind* touching(Point shift = {}) const {
        return world().find_if<Kind>(
            [&](const Kind& other) { return &other != this && overlaps(other, shift); });
    }

    // Sorts it among what stands on the map: lower on the screen is nearer.
    void overworld_depth() { depth = overworld_depth_at(y); }
    static constexpr double overworld_depth_at(double y) { return -10 * y; }

protected:
    World& world() const { return engine().world; }
    const Input& input() const { return engine().input; }
    Random& random() const { return engine().random; }
    void play(Sound sound) const { engine().audio.play(sound); }
    double& flag(NumberFlag entry) const { return game().flag[entry]; }
    std::string& flag(TextFlag entry) const { return game().flag[entry]; }
};

// Settings of placed instances that name something. Each leaves the field as it is where the map
// gives no value, and throws FatalError for a value that names nothing.
void read_setting(const Properties& settings, const std::string& name, NumberFlag& field);
void read_setting(const Properties& settings, const std::string& name, Room& field);

}  // namespace vexmoor
