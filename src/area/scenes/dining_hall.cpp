// The table laid for four, and its cheese.

#include "area/props/furniture.h"
#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "core/keys.h"

namespace vexmoor {

namespace {

class Table {
public:
    void operator()(Scene& scene) {
        // The flower's talk comes first. The cheese can be prodded once no flower is up, as long
        // as the table has not been gassed.
        if (flower_lives(scene.game) && scene.flag(flag_ruins07_step) != 2) {
            flower_explains(scene);
        } else if (scene.flower() == nullptr && scene.flag(flag_table_gassed) != 1) {
            prod_cheese(scene);
        }
    }

private:
    static constexpr int prods_it_can_take = 3;

    // The flower sinks by itself afterwards.
    static void flower_explains(const Scene& scene) {
        double& step = scene.flag(flag_ruins07_step);
        if (step == 0 && !CheckPress_Enter(scene.game.input)) return;
        // Step 1 drops the need for the key, so later calls go on until flower_rises returns the
        // flower; 2 then keeps the text from being said again.
        step = 1;
        if (scene.flower_rises({60, 100}) == nullptr) return;
        step = 2;
        scene.say(19);
    }

    void prod_cheese(const Scene& scene) {
        if (cheesecheesebomb_ < prods_it_can_take && scene.confirmed()) {
            scene.say(19.1);
            scene.player.releaseenter = false;
            ++cheesecheesebomb_;
        } else if (cheesecheesebomb_ == prods_it_can_take && !scene.text_open()) {
            if (auto* table = scene.game.world.find<TempleCheesyTable>()) table->burst();
            // The third prod leaves 3, and the burst waits for its text to close. The count then
            // becomes 4, which neither branch accepts, so this happens once.
            ++cheesecheesebomb_;
        }
    }

    int cheesecheesebomb_ = 0;  // prods during this visit
};

}  // namespace

SceneTable dining_hall_scenes() { return {{13, Table()}}; }

}  // namespace vexmoor
