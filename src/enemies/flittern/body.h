#pragma once

#include "battle/enemy_body.h"
#include "battle/sway.h"

namespace vexmoor {

class FlitternBody : public EnemyBody {
public:
    FlitternBody();

    void step() override;
    void draw(Canvas& canvas) override;

    void stop_bobbing() { state_ = State::still; }
    void start_fall() { state_ = State::falling; }
    void hop();

private:
    enum class State { flying, still, falling, hopping };

    void bob();
    void fall();
    bool lands();

    State state_ = State::flying;
    Sway toggle_{20, 20};
    int offset_y_ = -15;
    double y_loc_ = 0;  // the ground that it hops from
};

// The wings come off, it hangs for a moment, drops onto the board, and picks itself up.
class FlitternFallHandler : public Object {
public:
    explicit FlitternFallHandler(Handle<FlitternBody> body) : body_(std::move(body)) {}

    void create() override;
    void begin_step() override;  // ahead of the body, which acts on its cues in the same frame

private:
    Handle<FlitternBody> body_;
    int age_ = 0;
};

// A wing fluttering away to its own side.
class LooseWing : public Object {
public:
    void create() override { move_to(position() + shift_); }
    void step() override;

protected:
    LooseWing(Sprite picture, int side, Point shift);

private:
    int side_;
    Point shift_;
};

class FlitternLeftWing : public LooseWing {
public:
    FlitternLeftWing();
};

class FlitternRightWing : public LooseWing {
public:
    FlitternRightWing();
};

}  // namespace vexmoor
