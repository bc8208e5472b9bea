#pragma once

#include "dialogue/bubble.h"
#include "dialogue/roles.h"
#include "dialogue/typewriter.h"

namespace vexmoor {

enum class Skip { forbidden, allowed };  // whether holding X or Shift shows the rest of a line
enum class BoxSide { bottom, top };

// The one object that shows dialogue. It loads its lines in its first step, not when it is opened,
// so whoever opens it can still set its fields and the dialogue switches.
class Textbox : public Object, public TextOnScreen {
public:
    static constexpr int top_offset = 155;

    Textbox(Pointer dialogue, Skip skip);

    void create() override;
    void step() override;
    void draw_end(Canvas& canvas) override;
    void destroyed() override { free_player(game()); }

    bool is_displayed() const override { return display_; }
    bool is_at_top() const override { return side == BoxSide::top; }
    int posoffset() const { return is_at_top() ? top_offset : 0; }

    int line() const { return line_; }
    int length() const { return typing.line().length(); }
    double textloc() const { return typing.textloc(); }
    bool dialogbubble() const { return typing.line().dialogbubble; }
    Speaker character() const { return character_; }
    int frames_open() const { return frames_open_; }

    Pointer pointer;
    bool canskip;
    bool executable = false;                     // its lines and cues come from the scripted table
    std::optional<BoxSide> textbox_orientation;  // none: it keeps out of the player's half
    BoxSide side = BoxSide::bottom;              // decided anew in every step
    bool unclosable = false;
    bool goto_nextline = false;  // moves on at once, typed or not
    std::string item;            // the name in an item's message
    NumberFlag extravar;         // the entry that keeps a sleeping bag's text
    int spr = 0;                 // the portrait number shown
    Typewriter typing;

private:
    Line written(int index) const;
    void begin_line();
    void LineVarSet(const ParsedLine& parsed);
    void TextRun();
    void end_pause();
    void advance();
    void confirm_last_line();
    void place();
    void move_mouths(Speaker speaker, double mouth_frame) const;
    void draw_in_box(Canvas& canvas);
    void draw_dialog_bubble(Canvas& canvas);

    Lines dialog_;
    int line_ = 0;
    bool display_ = false;
    int frames_open_ = 0;
    Speaker character_ = Speaker::none;
    Wobble wobble_;
    Alarm pause_over_{*this, [this] { end_pause(); }};
};

// Each freezes the player and replaces any open box; only the last also removes speech bubbles.
// Replacing a box frees the player again, though he cannot walk while one is open.
Textbox& dialogexec(Game& game, Pointer pointer, Skip skip = Skip::allowed);
Textbox& dialogexec_orientation(Game& game, Pointer pointer, Skip skip, BoxSide side);
Textbox& dialogexec_executable(Game& game, Pointer pointer, Skip skip = Skip::allowed);

inline bool text_is_open(const Game& game) { return game.world.any<Textbox>(); }

// The side that leaves the player uncovered.
BoxSide side_away_from_player(const Game& game);

}  // namespace vexmoor
