#pragma once

#include <optional>

#include "frontend/menu/menu_handler.h"

namespace vexmoor {

// The capitals and the small letters, seven to a row, over three buttons.
class NameEntryScreen : public MenuScreen {
public:
    explicit NameEntryScreen(std::string name = "") : name_(std::move(name)) {}

    void step() override;
    void draw(Canvas& canvas) override;

    const std::string& name() const { return name_; }

private:
    enum class Button { back, backspace, done };

    bool move_in_grid();
    bool move_on_buttons();
    void move_down();
    void move_up();
    void confirm();
    void erase();

    std::string name_;
    int selectletter_ = 0;          // counted from "A" through the capitals to "z"
    std::optional<Button> button_;  // none while the cursor is in the grid
};

}  // namespace vexmoor
