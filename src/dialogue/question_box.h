#pragma once

#include <functional>

#include "core/object.h"

namespace vexmoor {

enum class Answer { yes, no };

// Puts a heart beside the Yes or the No in the third row of a line of dialogue. Its opener says
// what an answer does; a question that is cancelled has none.
class QuestionBox : public Object {
public:
    using Outcome = std::function<void(Game& game, Answer answer)>;

    QuestionBox(Pointer question, Outcome outcome);

    void create() override;
    void step() override;
    void draw_end(Canvas& canvas) override;

    bool finished_dialog() const { return finished_dialog_; }  // the keys work from then on

private:
    void close();
    void answer();

    Pointer question_;
    Outcome outcome_;
    Answer choice_ = Answer::yes;
    bool finished_dialog_ = false;
    int textbox_loc_ = 0;
};

// Keeps the empty frame on screen between one text box and the next, while a question is asked.
class DialogBoxDisplay : public Object {
public:
    DialogBoxDisplay() { depth = -1e8; }

    void step() override;
    void draw(Canvas& canvas) override;
};

}  // namespace vexmoor
