#pragma once

#include "frontend/menu/growing_name.h"
#include "frontend/menu/menu_handler.h"
#include "frontend/menu/special_names.h"

namespace vexmoor {

// The game's answer to the name, and "No" or "Yes".
class ConfirmScreen : public MenuScreen {
public:
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    const NameVerdict& verdict() const { return verdict_; }
    const GrowingName& name() const { return name_; }

private:
    void go_back();

    NameVerdict verdict_;
    GrowingName name_;
    bool cancel_ = false;  // "Yes" is withheld
    bool on_yes_ = false;
};

}  // namespace vexmoor
