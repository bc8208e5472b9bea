#pragma once

#include <string>

#include <gtest/gtest.h>

#include "harness/play.h"
#include "platform/error.h"

namespace platform {

inline constexpr Sprite square{"square"};  // 10x10 about its middle; a red and a white frame
inline constexpr Sprite stick{"stick"};    // 20x2, from the middle of its left end
inline constexpr Sprite hook{"hook"};      // 2x2, masked to its left column, then to its right one
inline constexpr Font blocks{"blocks"};    // every letter is a 2x2 block in a 3x4 cell
inline constexpr Sound tone{"tone"};       // 441 Hz for one second
inline constexpr Path elbow{"elbow"};      // from (10, 10) 10 to the right, then 10 down

// A tiny assets folder that a test may damage before it is read.
class SampleAssets {
public:
    SampleAssets();

    const std::string& path() const { return folder_.path(); }
    void write(const std::string& name, std::string_view bytes) const;

private:
    vexmoor::TemporaryFolder folder_;
};

// An engine with none of the game in it: two empty rooms with a 320x240 view.
struct Bench {
    explicit Bench(AudioDevice* device = nullptr);

    void run(int frames = 1) {
        while (frames-- > 0) engine.run_frame();
    }

    SampleAssets folder;
    Assets assets{folder.path()};
    Engine engine;
    World& world = engine.world;
};

// The text of the FatalError that an action throws.
template <class Action>
std::string error_of(Action action) {
    try {
        action();
    } catch (const FatalError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace platform
