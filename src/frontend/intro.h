#pragma once

#include "core/object.h"

namespace vexmoor {

// Clears what the last game left behind, and goes straight back to the title.
void set_up_intro_room(Game& game);

// The story of the house, in panels, with a line of text to each section.
class IntroHandler : public Object {
public:
    void create() override;
    void step() override;

    int section() const { return section_; }
    bool last_panel() const { return last_panel_; }
    bool skipintro() const { return skipintro_; }

private:
    void start_music();
    void follow_timetable();
    void next_section();
    void fade_panel();
    void read_keys();
    void wind_down();
    void fall_silent();
    void leave_soon();

    int section_ = 0;
    int time_ = 0;
    bool fade_ = false;
    bool last_panel_ = false;
    bool skipintro_ = false;
    bool waitskipintro_ = false;  // a key was pressed during a fade
    Alarm start_music_{*this, [this] { start_music(); }};
    Alarm leave_{*this, [this] { game().go_to(rm_Menu); }};
};

// The tall last picture, which slides down behind the empty frame.
class LastPanelHandler : public Object {
public:
    void create() override;
    void step() override;
};

}  // namespace vexmoor
