#pragma once

#include "assets/sprites/lights.h"
#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// Four settings that take effect at once, beside a preview of the temple's lighting.
class SettingsScreen : public MenuScreen {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum class Row { exit, quality, darkness, vsync, window_size };

    void adjust(int way);
    void leave();

    Row button_ = Row::exit;
};

// The corner of the temple on which the settings screen shows the lighting.
class LightingTestTiles : public Object {
public:
    LightingTestTiles() {
        sprite = spr_LightingTestTiles;
        image_speed = 0.1;
    }
};

// The black curtain that parts on the settings.
class MenuWindowClose : public Object {
public:
    void draw_gui(Canvas& canvas) override;
    void destroyed() override;

private:
    double side_ = 328;  // the left panel's inner edge; the right panel mirrors it
    double open_speed_ = 2;
};

}  // namespace vexmoor
