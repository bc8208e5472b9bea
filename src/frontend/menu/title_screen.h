#pragma once

#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// The key help, for a player who has no save yet.
class TitleScreen : public MenuScreen {
public:
    enum class Option { begin_game, settings };

    explicit TitleScreen(Option option = Option::begin_game) : option_(option) {}

    void step() override;
    void draw(Canvas& canvas) override;

private:
    Option option_;
};

}  // namespace vexmoor
