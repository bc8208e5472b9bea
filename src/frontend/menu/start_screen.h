#pragma once

#include "frontend/menu/growing_name.h"
#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// Stores the name, and whitens the screen until the start sound is over.
class StartScreen : public MenuScreen {
public:
    explicit StartScreen(GrowingName name) : name_(std::move(name)) {}

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    const GrowingName& name() const { return name_; }

private:
    GrowingName name_;
    double varalpha_ = 0;
};

}  // namespace vexmoor
