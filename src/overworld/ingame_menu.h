#pragma once

#include "core/roles.h"

namespace vexmoor {

// The menu that C or Ctrl opens on the map: the player's status, and ITEM, STAT and CELL. It draws
// the box of the ITEM panel, whose contents and keys are the inventory's.
class InGameMenu {
public:
    explicit InGameMenu(Avatar& player) : player_(player) {}

    bool is_open() const { return open_; }
    void handle_keys();
    void draw(Canvas& canvas, const std::string& name) const;

    void back_to_list() { section_ = Section::list; }
    void close();  // and frees the player

private:
    enum class Section { list = 0, item = 1, stat = 2, cell = 3 };

    Game& game() const { return player_.game(); }
    bool asked_to_open() const;
    void open_selected();
    void move_cursor(int rows);
    void reset();

    bool has_items() const;
    bool has_cell() const { return game().flag[flag_cell] == 1; }
    bool at_bottom() const;
    int itempos() const { return at_bottom() ? 9 : 0; }
    int cellpos() const { return at_bottom() ? 55 : 0; }

    void draw_status(Canvas& canvas, const std::string& name) const;
    void draw_list(Canvas& canvas) const;
    void draw_stat_panel(Canvas& canvas, const std::string& name) const;

    Avatar& player_;
    bool open_ = false;
    Section section_ = Section::list;
    int selected_ = 0;
};

}  // namespace vexmoor
