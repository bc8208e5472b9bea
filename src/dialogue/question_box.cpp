#include "dialogue/question_box.h"

#include "assets/sprites/interface.h"
#include "core/keys.h"
#include "dialogue/textbox.h"

namespace vexmoor {

QuestionBox::QuestionBox(Pointer question, Outcome outcome)
    : question_(question), outcome_(std::move(outcome)) {
    depth = -99999999;
}

void QuestionBox::create() {
    // The line opens only in the first step, and until then he could open his menu under it.
    freeze_player(game());
    if (!world().any<DialogBoxDisplay>()) world().spawn<DialogBoxDisplay>();
}

void QuestionBox::step() {
    // The key that skips the typing must not also cancel the question.
    const bool may_cancel = finished_dialog_;
    if (const auto* box = world().find<Textbox>()) {
        if (box->is_displayed() && box->textloc() >= box->length()) finished_dialog_ = true;
        textbox_loc_ = box->posoffset();
    } else {
        dialogexec(game(), question_);
    }
    if (!finished_dialog_) return;

    if (input().pressed(Key::right)) choice_ = Answer::no;
    if (input().pressed(Key::left)) choice_ = Answer::yes;
    // Both can happen in one frame: a cancel pressed with the answer closes the answer's text too.
    if (CheckPress_Enter(input())) answer();
    if (may_cancel && CheckPress_Back(input())) close();
}

void QuestionBox::close() {
    destroy();
    world().destroy_all<Textbox>();
    free_player(game());
}

void QuestionBox::answer() {
    close();
    outcome_(game(), choice_);
    if (auto* player = world().find<Avatar>()) {
        player->move = true;
        player->releaseenter = false;  // or this press would ask again
    }
}

void QuestionBox::draw_end(Canvas& canvas) {
    if (!finished_dialog_) return;
    const Point heart{choice_ == Answer::yes ? 88.0 : 192.0, 210.0 - textbox_loc_};
    canvas.sprite(spr_SmallHeart, 0, world().view.corner() + heart);
}

void DialogBoxDisplay::step() {
    if (!text_is_open(game()) && !world().any<QuestionBox>()) destroy();
}

void DialogBoxDisplay::draw(Canvas& canvas) {
    const bool at_top = side_away_from_player(game()) == BoxSide::top;
    canvas.sprite(spr_DialogBox, at_top ? 1 : 0, world().view.corner());
}

}  // namespace vexmoor
