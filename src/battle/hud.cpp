/*
 * Draws the name, level and HP, and the command buttons while showbutton is set. The values are
 * read from the battle at each draw, so nothing here has to be told when they change. The frame
 * count that step() advances serves only the glow on the mercy button.
 */
#include "battle/hud.h"

#include "assets/fonts.h"
#include "assets/sprites/battle.h"
#include "battle/battle_handler.h"
#include "platform/text.h"

namespace vexmoor {

namespace {
constexpr int lit_under_heart = 0;
constexpr int lit_without_heart = 4;
}  // namespace

void Hud::draw(Canvas& canvas) const {
    if (!canvas.rendering()) return;
    draw_status(canvas);
    if (showbutton) draw_buttons(canvas);
}

void Hud::draw_status(Canvas& canvas) const {
    const Flags& flag = battle_.game().flag;
    const std::string level = "   LV " + number_text(flag[flag_lv]);
    if (shows_name) {
        canvas.text(fnt_Mars, flag[flag_name] + level, {30, 403});
    } else {
        canvas.text(fnt_Mars, level, {100, 403});
    }

    const Stats& stats = battle_.stats;
    canvas.sprite(spr_HPText, 0, {250, 412});
    // The bar is one pixel wide for each HP. With 12 of 20 HP, yellow covers 270 to 282 and the
    // red beneath shows on to 290; the numbers move right as maxhp grows.
    canvas.rectangle({270, 405}, {270 + stats.maxhp, 420}, colors::red);
    canvas.rectangle({270, 405}, {270 + stats.hp, 420}, colors::yellow);
    canvas.text(fnt_Mars, number_text(stats.hp) + " / " + number_text(stats.maxhp),
                {285 + stats.maxhp, 403});
}

// A button that is not lit is the darker the further it stands from the one that is.
void Hud::draw_buttons(Canvas& canvas) const {
    constexpr std::array pictures{spr_BattleFight, spr_BattleAct, spr_BattleItem, spr_BattleMercy};
    const Point heart = battle_.heart_position();
    const Command lit = battle_.turn.attackstart ? Command::fight : battle_.menu.button();
    for (int index = 0; index < command_count; ++index) {
        const Point place = button_place(static_cast<Command>(index));
        // The distance doubles as the frame number: with button 1 lit, button 3 is drawn with
        // frame 2.
        const int away = std::abs(index - static_cast<int>(lit));
        const int lit_frame = heart == place ? lit_under_heart : lit_without_heart;
        canvas.sprite(pictures.at(index), away == 0 ? lit_frame : away, place);
    }

    // This relies on the order of SpareState, where losing and normal come before gaining.
    // Otherwise mercy is drawn again as lit, over its first picture.
    if (battle_.enemy.enemyspare < SpareState::gaining) return;
    const Point mercy = button_place(Command::mercy);
    const bool has_heart = heart == mercy;
    canvas.sprite(spr_BattleMercy, has_heart ? lit_under_heart : lit_without_heart, mercy);
    canvas.sprite(spr_BattleMercy_Flash, has_heart ? 1 : 0, mercy, {.alpha = mercy_flash()});
}

double Hud::mercy_flash() const {
    constexpr int rise = 30;
    // A triangle wave over 60 frames: 0 at frame 0, 0.4 at 15, 0.8 at 30, and back to 0 at 60.
    return 0.8 * (rise - std::abs(frames_ % (2 * rise) - rise)) / rise;
}

}  // namespace vexmoor
