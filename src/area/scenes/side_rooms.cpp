// Brackle's leaves, and the wares of the bake sale.

#include "area/scenes/scene.h"
#include "area/scenes/scene_table.h"
#include "dialogue/question_box.h"
#include "items/offers.h"

namespace vexmoor {

namespace {

// Each talk ends in the offer of a leaf. Once it is bare it has one thing to say on each visit.
class Plant {
public:
    void operator()(Scene& scene) {
        constexpr std::array<Pointer, leaves_on_plant + 1> by_leaves_taken{27, 27.4, 27.7,
                                                                           28, 28.3, 36};
        const int taken =
            static_cast<int>(std::clamp<double>(scene.flag(flag_leaves_taken), 0, leaves_on_plant));
        World& world = scene.game.world;
        if (talking_ == Talking::idle && scene.confirmed()) {
            world.spawn<DialogBoxDisplay>();
            scene.say(by_leaves_taken.at(taken));
            talking_ = Talking::speech;
        }
        if (talking_ == Talking::speech && !scene.text_open() && taken < leaves_on_plant) {
            questionbox(scene.game, Offer::leaf);
            talking_ = Talking::question;
        }
        if (talking_ == Talking::question && !world.any<QuestionBox>()) talking_ = Talking::idle;
    }

private:
    enum class Talking { idle, speech, question };
    Talking talking_ = Talking::idle;
};

template <Offer ware>
void for_sale(Scene& scene) {
    if (ware == Offer::tie && scene.flag(flag_tie_bought) != 0) return;
    if (scene.confirmed() && !scene.game.world.any<QuestionBox>()) questionbox(scene.game, ware);
}

}  // namespace

SceneTable side_room_scenes() {
    return {
        {20, Plant()},
        {18, for_sale<Offer::crossiant>},
        {18.1, for_sale<Offer::tie>},
        {18.2, for_sale<Offer::juice>},
    };
}

}  // namespace vexmoor
