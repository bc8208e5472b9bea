#pragma once

#include "core/music.h"

namespace vexmoor {

void start_battle_music(Game& game, Track track);
void stop_battle_music(Game& game);  // at once, releasing the stream
void fade_battle_music(Game& game);  // unless there is none, or it is fading already

class BattleMusFade : public Object {
public:
    void step() override;

private:
    double musfade_ = 1;
};

}  // namespace vexmoor
