#pragma once

#include <array>
#include <string>

#include "dialogue/roles.h"

namespace vexmoor {

struct TalkOption {
    std::string label;  // empty for a place with no option; '#' breaks it in two
    Pointer answer;
};
using TalkOptions = std::array<TalkOption, 4>;  // two rows of two

// Topics to ask a character about. His prompt stands above them between the answers.
class MultiDialogBox : public Object, public TalkMenu {
public:
    MultiDialogBox(TalkOptions options, Pointer prompt);

    void create() override { freeze_player(game()); }
    void step() override;
    void draw_end(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;

private:
    void move_cursor();

    TalkOptions options_;
    Pointer general_pointer_;
    int selected_ = 0;
    bool stop_action_ = false;  // an answer has the keys
};

void multi_dialog(Game& game, TalkOptions options, Pointer prompt);

}  // namespace vexmoor
