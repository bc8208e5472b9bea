/*
 * Declares the credits room's set-up and the object that plays it through. Four alarms carry it
 * along: theme_ and end_ are set at creation, end_ leads to next_line_, and that one sets itself
 * again until it sets restart_.
 */
#pragma once

#include <string>
#include <vector>

#include "core/object.h"

namespace vexmoor {

void set_up_credits_room(Game& game);

// Rolls the credits, shows the title with four closing lines, and restarts the game.
class CreditsHandler : public Object {
public:
    struct Row {
        std::string text;
        Color color;
        double y = 0;
        // Rows start unseen, and step() fades them in.
        double opacity = 0;
    };

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void room_end() override;

    const std::vector<Row>& rows() const { return rows_; }

private:
    void start_theme();
    void show_logo();
    void show_next_line();

    std::vector<Row> rows_;
    bool draw_logo_ = false;
    std::size_t lines_shown_ = 0;
    Alarm theme_{*this, [this] { start_theme(); }};
    Alarm end_{*this, [this] { show_logo(); }};
    Alarm next_line_{*this, [this] { show_next_line(); }};
    Alarm restart_{*this, [this] { world().restart(); }};
};

}  // namespace vexmoor
