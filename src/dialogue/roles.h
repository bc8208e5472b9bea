#pragma once

// What a text box needs of the battle and of the figures, which implement these.

#include "core/roles.h"
#include "core/script.h"
#include "dialogue/portraits.h"

namespace vexmoor {

// The battle controller.
struct BattleGate : Role {
    virtual Lines DialogPointer_Battle(Pointer box_pointer) = 0;
    virtual bool shows_item_text() const = 0;  // an item was just used
    virtual bool lets_text_run() const = 0;    // the board has settled, or an enemy turn runs
    virtual bool lets_text_close() const = 0;
    virtual Point bubble_anchor(int enemy_slot) const = 0;
    virtual void attack_end() = 0;
};

// A figure whose mouth moves with its speaker's lines. Speaker::bubble follows every speech bubble.
struct SpeakingFigure : Role {
    virtual Speaker speaker() const = 0;
    virtual void lip_sync(int portrait, double mouth_frame) = 0;
};

// The caretaker, who acts on cues in the middle of the scripted dialogues.
struct ScriptedActor : Role {
    virtual void notice_flower() = 0;  // the flower comes up beside her, unless there is one
    virtual void run_in() = 0;
    virtual void lunge() = 0;
    virtual void grab_player() = 0;
};

// While one exists it has the bottom of the view, and text boxes stand at the top.
struct TalkMenu : Role {};

}  // namespace vexmoor
