#pragma once

#include "area/figures/figure.h"

namespace vexmoor {

// The caretaker on the map. She gets about along paths, and fades away at an exit.
class VelisaOverworld : public Figure, public ScriptedActor {
public:
    static constexpr double walking_speed = 3;
    static constexpr double running_speed = 6;

    VelisaOverworld();

    void step() override;
    Speaker speaker() const override { return Speaker::velisa; }
    void lip_sync(int portrait, double mouth_frame) override;

    void walk(Path path, PathPlacement placement = PathPlacement::absolute) {
        path_start(path, walking_speed, placement);
    }
    void run(Path path, PathPlacement placement = PathPlacement::absolute) {
        path_start(path, running_speed, placement);
    }
    // Shows this picture whatever she does, until `sprite_override` is cleared.
    void pose(Sprite picture);

    void notice_flower() override;
    void run_in() override;
    void lunge() override;
    void grab_player() override;

    double image_spd = 0.15;         // of her steps on a path
    bool direction_control = false;  // a scene holds her facing while she walks
    bool sprite_override = false;
    bool snapped = false;          // she is no longer herself
    bool textbox_control = false;  // she pins every text box to one side
    bool textbox_down = true;

private:
    void follow_path();
    void choose_picture();
    void fade_at_exit();
    void pin_text_boxes() const;

    bool talk_ = false;
    bool vanish_ = false;
};

inline VelisaOverworld* find_caretaker(const Game& game) {
    return game.world.find<VelisaOverworld>();
}

// The husk she has moulted. She is never in a room with it.
class VelisaGonerOverworld : public Object {
public:
    VelisaGonerOverworld();
    void step() override { overworld_depth(); }
};

}  // namespace vexmoor
