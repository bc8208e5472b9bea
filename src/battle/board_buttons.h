#pragma once

#include <functional>

#include "core/object.h"

namespace vexmoor {

// A button inside the board, which the player steers the heart onto. It shows after half a second,
// and acts once.
class BoardButton : public Object {
public:
    void create() override { appear_.set(15); }
    void step() override;
    void collide() override;

    bool is_touched() const;

protected:
    BoardButton(Sprite picture, int waiting_frame, int lit_frame);
    virtual void act() = 0;

private:
    int waiting_frame_;
    int lit_frame_;
    bool order66_ = false;  // it has acted
    Alarm appear_{*this, [this] { image_alpha = 1; }};
};

// What the blow leads to is up to whoever places the button.
class FightButtonBB : public BoardButton {
public:
    explicit FightButtonBB(std::function<void()> strike);

private:
    void act() override { strike_(); }

    std::function<void()> strike_;
};

// Ends the battle on the spot, with no victory text.
class SpareButtonBB : public BoardButton {
public:
    SpareButtonBB();

private:
    void act() override;
};

}  // namespace vexmoor
