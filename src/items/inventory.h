#pragma once

#include "core/object.h"

namespace vexmoor {

// The contents of the menu's ITEM panel: the slots, and under them what can be done with one.
class InventoryHandler : public Object {
public:
    explicit InventoryHandler(int itempos);

    void create() override { game().dialogue.inventory = true; }
    void begin_step() override;
    void draw_gui(Canvas& canvas) override;

private:
    enum class Action { use, info, drop };

    void choose_slot();
    void choose_action();
    void inventory_useitem();
    void inventory_getdesc();
    void drop_item();
    void close();

    int itempos_;  // how far down the menu has drawn the panel's box
    int listing_ = 0;
    std::optional<Action> action_;  // none while the cursor is among the slots
    bool release_ = true;           // confirm and back must wait
};

void open_inventory(Game& game, int itempos);

}  // namespace vexmoor
