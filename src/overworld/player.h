#pragma once

#include "core/roles.h"
#include "overworld/ingame_menu.h"
#include "overworld/save_menu.h"

namespace vexmoor {

enum class BattleShock { none = 0, requested = 1, running = 2 };

// The player on the map. Walking is in player_walking.cpp, holes and shafts in player_falling.cpp.
class IvrelMain : public Avatar {
public:
    static constexpr double walking_speed = 3;

    IvrelMain() { persistent = true; }

    void create() override;
    void room_start() override;
    void begin_step() override;
    void step() override;
    void collide() override;
    void draw(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;

    void stand_still();  // the standing picture
    // Whether he would stand in a solid prop if he were shifted so far.
    bool in_solid_prop(Point shift = {}) const;
    bool menu_is_open() const { return menu.is_open(); }
    bool keys_go_to_a_menu() const { return menu_is_open() || save_menu_.has_the_keys(); }

    void start_fall(double falldistance);
    void start_rise(int fall_layer);
    bool falling() const { return fall_.frames > 0; }
    bool rising() const { return rise_layer_.has_value(); }

    // Keeps his place, facing and room for the way back from a battle.
    void remember_place() const;

    std::string name;     // the flag table's, copied in every step
    bool moving = false;  // a walk begun by a key is going on
    BattleShock battleshock = BattleShock::none;
    int timer = 0;  // the clock of the scene he is in; 0 outside every story area
    InGameMenu menu{*this};

private:
    struct Fall {
        int frames = 0;
        double falldistance = 0;
        bool startfall = false;  // the floor has given way
        double fall_y = 0;
        double fallspd = 1;
        int falldir = 0;  // quarter turns of his spin
    };

    bool wall_ahead(Facing way, double reach = walking_speed) const;
    bool holds(Facing way) const;
    void note_keys();
    void walk();
    void slide_along_slopes();
    void turn_with_keys();
    void choose_picture();
    void animate_scene_walk();

    void fall();
    void spin();
    void land();
    void end_rise_at_top();

    void begin_battle_shock();

    Fall fall_;
    SaveMenu save_menu_{*this};
    std::optional<int> rise_layer_;
    bool move_cutscene_ = false;  // this scene's walk has taken its first step
    Alarm spin_{*this, [this] { spin(); }};
    Alarm shock_over_{*this, [this] { game().links.start_battle(game(), position()); }};
};

inline IvrelMain* find_player(const Game& game) { return game.world.find<IvrelMain>(); }

// An area of the map that belongs to the story. It runs in every frame in which the player is on
// it.
class StoryArea : public Object {
public:
    virtual void trigger_activate(IvrelMain& player) = 0;
};

}  // namespace vexmoor
