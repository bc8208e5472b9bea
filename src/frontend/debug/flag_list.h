#pragma once

#include <optional>

#include "core/roles.h"

namespace vexmoor {

// Seven entries of the flag table. The wheel scrolls it, and a click edits a row.
class DebugFlagList : public Object, public CursorUser {
public:
    static constexpr int rows = 7;

    DebugFlagList() { depth = -1e11; }

    void step() override;
    void draw_gui(Canvas& canvas) override;

private:
    int selection_ = 0;               // the entry in the top row
    std::optional<int> soul_select_;  // the row under the mouse
};

// Edits one entry in its row of the list. Enter, Escape and Alt all store what was typed; a number
// entry keeps its value if that is no number.
class DebugTypeWriter : public Object {
public:
    DebugTypeWriter(int entry, int select_pos) : entry_(entry), select_pos_(select_pos) {
        depth = -1e11;
    }

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    int select_pos() const { return select_pos_; }

private:
    void blink();

    int entry_;
    int select_pos_;
    bool caret_on_ = false;
    Alarm blink_{*this, [this] { blink(); }};
};

}  // namespace vexmoor
