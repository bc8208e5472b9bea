#pragma once

#include "core/object.h"

namespace vexmoor {

void set_up_game_over_room(Game& game);

// The heart, cracking and bursting where it took its last hit.
class HeartBreak : public Object {
public:
    void create() override;

private:
    void crack();
    void burst();

    Alarm crack_{*this, [this] { crack(); }};
    Alarm burst_{*this, [this] { burst(); }};
};

class HeartPiece : public Object {
public:
    void create() override;
    void step() override;

private:
    double down_speed_ = 0;
};

// The picture and the last words; then the last save, or a new game if there is none.
class GameOverHandler : public Object {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class Stage { dark, showing, speaking };
    static constexpr int fade_frames = 40;

    double alpha() const { return std::max(0.0, 1.0 * shown_ / fade_frames); }
    void show();
    void speak();
    void fade_away();
    void start_again();

    Stage stage_ = Stage::dark;
    int shown_ = 0;  // frames of fading in, less those of fading out
    Alarm show_{*this, [this] { show(); }};
    Alarm speak_{*this, [this] { speak(); }};
};

}  // namespace vexmoor
