/*
 * Carries the player on the map through each frame. begin_step stops him, lets the menus take
 * their keys and sets his speed; step turns him, picks his picture and advances a fall, a rise or
 * the battle shock; collide, after the motion, undoes a step into a wall and offers his place to
 * texts and story areas. The shared lock is move: walking and turning by key need it, and falls,
 * rises and the battle shock take it away.
 */
#include "overworld/player.h"

#include "assets/sounds.h"
#include "assets/sprites/player.h"
#include "dialogue/textbox.h"
#include "overworld/camera.h"
#include "overworld/holes.h"
#include "overworld/readables.h"
#include "overworld/walls.h"

namespace vexmoor {

void IvrelMain::create() {
    game().dialogue.savemenu = false;
    game().dialogue.inventory = false;
    game().overworld.location.clear();
    game().overworld.player_move_cutscene = false;
    name = flag(flag_name);
    choose_picture();
    if (!world().any<Camera>()) world().spawn<Camera>(position());
    // The count includes this new player, so 2 means that one was here already, and the newcomer
    // gives way.
    if (world().count<IvrelMain>() > 1) destroy();
}

void IvrelMain::room_start() {
    game().overworld.firstactivate = false;
    timer = 0;
}

void IvrelMain::begin_step() {
    // Speed lasts for one frame, as walk sets it afresh from the held keys; a scene that moves him
    // itself keeps its speed.
    if (!game().overworld.player_move_cutscene) motion.stop();
    note_keys();
    save_menu_.take_keys();
    if (text_is_open(game())) return;
    menu.handle_keys();
    if (!move || game().overworld.cutscene) return;
    walk();
    slide_along_slopes();
}

void IvrelMain::step() {
    const bool in_scene = game().overworld.cutscene;
    if (move && !in_scene) turn_with_keys();
    choose_picture();
    if (!world().any<BattleEntry>()) overworld_depth();
    if (falling()) fall();
    if (rising()) y -= 10;
    if (battleshock == BattleShock::none) save_menu_.use_save_point();
    if (battleshock == BattleShock::requested) begin_battle_shock();
    if (touching<StoryArea>() == nullptr) timer = 0;
    name = flag(flag_name);
    if (in_scene) {
        animate_scene_walk();
    } else {
        // Cleared outside scenes, so that the first step of the next scene's walk moves the
        // picture on by a frame at once.
        move_cutscene_ = false;
    }
}

bool IvrelMain::in_solid_prop(Point shift) const {
    return world().find_if<Obstacle>([&](const Obstacle& prop) {
        return prop.solid && overlaps(prop, shift);
    }) != nullptr;
}

void IvrelMain::collide() {
    const bool walked = position() != previous && !on_path();
    // What has risen or closed on him does not hold him: he may walk on until he is clear of it.
    const bool ran_into_obstacle = in_solid_prop() && !in_solid_prop(previous - position());
    if (walked && (touching<CollisionMask>() != nullptr || ran_into_obstacle)) move_to(previous);
    if (fall_.startfall && touching<FallStop>() != nullptr) land();
    if (rising()) end_rise_at_top();

    for (TextMarker* marker : world().all<TextMarker>()) {
        if (overlaps(*marker)) marker->offer_text(*this);
    }
    for (StoryArea* story : world().all<StoryArea>()) {
        // Asked afresh for each area, as an earlier one may have destroyed him or requested a
        // battle.
        const bool listening = exists() && battleshock == BattleShock::none;
        if (listening && story->exists() && overlaps(*story)) story->trigger_activate(*this);
    }
}

void IvrelMain::draw(Canvas& canvas) {
    draw_self(canvas);
    if (battleshock != BattleShock::none) canvas.sprite(spr_BattleShock, 0, {x, y - 30});
}

void IvrelMain::draw_gui(Canvas& canvas) {
    save_menu_.draw(canvas);
    menu.draw(canvas, name);
}

void IvrelMain::remember_place() const {
    BattleState& battle = game().battle;
    battle.oldivrelpos = position();
    battle.oldivreldir = dir;
    battle.oldivrelroom = game().room();
}

// Changing the picture keeps the frame, so a walk goes on through a turn.
void IvrelMain::choose_picture() {
    // Both lists are looked up by the number of the Facing, so their order, left, right, up, down,
    // must match the enum's.
    constexpr std::array raincoat{spr_IvrelMainLeft, spr_IvrelMainRight, spr_IvrelMainUp,
                                  spr_IvrelMainDown};
    constexpr std::array sweater{spr_IvrelMainLeft_Classic, spr_IvrelMainRight_Classic,
                                 spr_IvrelMainUp_Classic, spr_IvrelMainDown_Classic};
    constexpr std::array spinning{Facing::left, Facing::up, Facing::right, Facing::down};
    const Facing shown = fall_.startfall ? spinning.at(fall_.falldir) : dir;
    sprite = (flag(flag_sweater_worn) == 1 ? sweater : raincoat).at(static_cast<int>(shown));
}

void IvrelMain::begin_battle_shock() {
    move = false;
    // Leaving the requested state keeps step from starting the shock again, which would replay the
    // sound and reset the alarm.
    battleshock = BattleShock::running;
    game().audio.pause(game().music.stream);
    play(snd_BattleShock);
    shock_over_.set(15);
}

}  // namespace vexmoor
