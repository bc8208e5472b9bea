#pragma once

#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// Shows the save, and continues it or offers to begin again.
class ContinueScreen : public MenuScreen {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class Entry { resume, reset, settings };

    void choose();
    void leave_for_saved_room();
    void draw_save(Canvas& canvas) const;
    void draw_entries(Canvas& canvas) const;

    Entry button_ = Entry::resume;
    bool game_started_ = false;
    double fade_effect_ = 1;
};

// The heart's flight from beside "Continue" to where the player stood on the screen.
class GameStartEffect : public Object {
public:
    void create() override;
    void draw_end(Canvas& canvas) override;

    bool is_over() const { return over_; }

private:
    Point target_;
    bool landed_ = false;
    bool over_ = false;
    Alarm rest_{*this, [this] { over_ = true; }};
};

}  // namespace vexmoor
