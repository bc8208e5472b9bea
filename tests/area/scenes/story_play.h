#pragma once

#include "dialogue/textbox.h"
#include "harness/play.h"
#include "overworld/player.h"

namespace vexmoor {

// A game that has been started, for tests that take up the story somewhere by its flags.
class StoryPlay : public Play {
public:
    explicit StoryPlay(const PlayOptions& options = {}) : Play(options) {
        new_game();
        wait_until([&] { return player().visible; });
    }

    template <class Kind>
    Kind* find() const {
        return world().find<Kind>();
    }

    // These give the pointer of the text that opens.
    double next_text() {
        wait_until([&] { return text() != nullptr; });
        return text()->pointer.value();
    }
    double walk_into_text(Key way) {
        hold(way);
        const double pointer = next_text();
        release(way);
        return pointer;
    }

    // Confirms each line once it is typed, and stops in the first frame in which the goal is
    // reached, in the middle of a text if need be.
    void read_until(const std::function<bool()>& done, int limit = 3000) {
        bool pressed = false;
        wait_until(
            [&] {
                if (done()) return true;
                pressed = !pressed && text() != nullptr && text()->typing.typed();
                pressed ? hold(Key::z) : release(Key::z);
                return false;
            },
            limit);
        release(Key::z);
    }

    int scene_frame() const { return player().timer; }

    // Reads every text until the goal is reached, and gives their pointers.
    std::vector<double> watch_until(const std::function<bool()>& done) {
        std::vector<double> pointers;
        while (true) {
            wait_until([&] { return done() || text() != nullptr; });
            if (text() == nullptr) return pointers;
            pointers.push_back(text()->pointer.value());
            read_text();
        }
    }
};

}  // namespace vexmoor
