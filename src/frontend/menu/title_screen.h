#pragma once

#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// The key help, for a player who has no save yet.
class TitleScreen : public MenuScreen {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    TitleOption& option() const { return *menu().title_option; }
};

}  // namespace vexmoor
