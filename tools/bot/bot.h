#pragma once

#include <functional>

#include "bot/fighter.h"
#include "bot/walker.h"

namespace vexmoor {

class ShopHandler;

// Plays the game from the notice to the restart after the credits. It may look at anything, but
// only ever presses keys, and it can take over from wherever someone else has left the game.
class Bot {
public:
    Bot(Game& game, Plan how) : plan(std::move(how)), game_(game), pad_(game.input) {}

    void set_keys();  // for the coming frame
    void watch();     // in place of that, while someone else has the keys
    bool finished() const { return saw_credits_ && game_.room() != rm_Credits; }

    // Runs frames until the goal is reached. Throws if the limit is first.
    void play_until(const std::function<bool()>& done, long limit = 400'000);

    Plan plan;

private:
    void work_title();
    void go_shopping(const ShopHandler& shop);
    void explore(const IvrelMain& player);

    Game& game_;
    Pad pad_;
    Walker walker_;
    Fighter fighter_;
    long rooms_entered_ = 0;
    bool saw_credits_ = false;
};

// The room, the player's place and the story's entries, for the report of a game that is stuck.
std::string whereabouts(const Game& game);

}  // namespace vexmoor
