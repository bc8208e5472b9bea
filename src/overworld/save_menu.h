#pragma once

#include <optional>
#include <string>

#include "core/roles.h"

namespace vexmoor {

// The player's use of a save point: the heal, its text, and then the choice of Save or Return.
class SaveMenu {
public:
    explicit SaveMenu(Avatar& player) : player_(player) {}

    void take_keys();       // in his begin-step
    void use_save_point();  // in his step, if he asks for one in reach
    void draw(Canvas& canvas);
    bool has_the_keys() const;  // up to and including the frame in which it closes

private:
    enum class Choice { save, go_back };

    bool is_shown() const;
    void point_at(Choice choice);
    void save();
    void close();

    Avatar& player_;
    Choice section_ = Choice::save;
    std::optional<std::string> time_saved_;  // the clock as it read then; none before saving
    long closed_in_frame_ = -1;  // the press that closes the menu must not open it again
};

}  // namespace vexmoor
