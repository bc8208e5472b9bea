// The sisters' threshold: Velisa treads the last of the four plates, and the last wall sinks.

#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "assets/paths.h"
#include "overworld/camera.h"

namespace vexmoor {

namespace {

class LastPlate {
public:
    void operator()(Scene& scene) {
        // Stands before the guard, so flowers are cleared even when the scene does not play.
        scene.game.world.destroy_all<SpriggOverworld>();
        const bool trodden = scene.flag(flag_ruins9_5_plate) == 1;
        auto* camera = scene.game.world.find<Camera>();
        // Once the plate is down, only a scene already past frame 60 goes on. At 279 it still
        // passes, counts to 280 and ends; in the next frame 280 is shut out.
        if ((trodden && !scene.during(61, 279)) || camera == nullptr) return;
        scene.hold_player();
        if (scene.frame() == 0 && !scene.text_open()) {
            scene.say_below(41);
            // The open text holds the clock at 1, so the first frame after it is 2.
            scene.jump_to(1);
            camera_x_ = camera->x;
        }
        scene.count();
        walk_and_talk(scene);
        follow_her(scene, *camera, trodden);
        if (scene.at(280)) scene.end();
    }

private:
    static void walk_and_talk(const Scene& scene) {
        if (scene.at(2)) scene.player_walks(path_dallow_9_5_01, PathPlacement::relative);
        if (scene.at(12)) scene.caretaker_walks(path_velisa_9_5_01);
        if (scene.at(14)) scene.hold_camera();
        if (scene.at(30)) scene.say_below(41.1);
        if (scene.at(40)) scene.caretaker_faces(Facing::right);
        if (scene.at(50)) scene.caretaker_faces(Facing::down);
        if (scene.at(60)) scene.say_below(41.15);
        if (scene.at(61)) scene.caretaker_walks(path_velisa_9_5_02);  // over the plate
        if (scene.at(100)) scene.caretaker_faces(Facing::right);
        if (scene.at(130)) scene.say_below(41.2);
        if (scene.at(190)) scene.say_below(41.3);
        if (scene.at(220)) scene.say_below(41.4);
        if (scene.at(221)) scene.caretaker_walks(path_velisa_9_5_03);
    }

    void follow_her(const Scene& scene, Camera& camera, bool trodden) const {
        // Goes by frame(), which keeps its value under an open text, so the view moves on while
        // she talks. From a start at 200 it falls by 3 to 89, then climbs back to 140, and from
        // frame 250 on to 200.
        if (!trodden && scene.during(15, 199) && camera.x >= camera_x_ - 110) camera.x -= 3;
        if (trodden && scene.during(100, 199) && camera.x < camera_x_ - 60) camera.x += 3;
        if (trodden && scene.frame() >= 250 && camera.x < camera_x_) camera.x += 3;
    }

    double camera_x_ = 0;  // where the view was when the scene began
};

}  // namespace

SceneTable threshold_scenes() { return {{29, LastPlate()}}; }

}  // namespace vexmoor
