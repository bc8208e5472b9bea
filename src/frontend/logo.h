#pragma once

#include "core/object.h"

namespace vexmoor {

void set_up_menu_room(Game& game);

// The title picture, until a key opens the title menu or the idle title starts over.
class MenuLogo : public Object {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    bool allowskip_ = false;
    bool drawtext_ = false;
    Alarm accept_keys_{*this, [this] { allowskip_ = true; }};
    Alarm show_prompt_{*this, [this] { drawtext_ = true; }};
    Alarm give_up_{*this, [this] { game().go_to(rm_Intro); }};
};

}  // namespace vexmoor
