/*
 * Carries out the verbs that scenes are written in, by changing the game's shared state or looking
 * a figure up afresh in the world. A Scene lasts for one call of its script, so whatever must
 * outlive the frame sits elsewhere: the clock in the player, the text in the world, the entries in
 * the game. A script counts first and asks at() afterwards, since reached_ is empty until the
 * clock has moved.
 */
#include "area/scenes/scene.h"

#include <utility>

#include "area/scenes/trigger_activate.h"
#include "core/keys.h"
#include "overworld/camera.h"

namespace vexmoor {

Scene::Scene(TriggerActivate& its_area, IvrelMain& its_player)
    : game(its_area.game()), area(its_area), player(its_player) {}

void Scene::count() {
    if (!text_open()) count_through_text();
}

bool Scene::begins() {
    // The exchange sets the mark in the same step that reads it, so a second call finds it set.
    // TriggerActivate::destroyed clears it.
    if (std::exchange(game.overworld.firstactivate, true)) return false;
    jump_to(0);
    return true;
}

bool Scene::text_shows_line(int line) const {
    const auto* box = game.world.find<Textbox>();
    return box != nullptr && box->line() == line;
}

Textbox& Scene::say_below(Pointer text) const {
    return dialogexec_orientation(game, text, Skip::allowed, BoxSide::bottom);
}

Textbox& Scene::say_scripted(Pointer text, Skip skip) const {
    return dialogexec_executable(game, text, skip);
}

bool Scene::say_at(int frame, Pointer text) {
    if (!at(frame)) return false;
    say(text);
    // Moves the clock but not reached_, so at(frame) stays true for the rest of this call.
    jump_to(frame + 1);
    return true;
}

bool Scene::say_once(Pointer text) const {
    if (game.dialogue.aftertextbox) area.destroy();
    if (game.dialogue.aftertextbox || text_open()) return false;
    say(text);
    return true;
}

void Scene::player_walks(Path path, PathPlacement placement) const {
    game.overworld.cutscene = true;
    player.path_start(path, IvrelMain::walking_speed, placement);
}

bool Scene::confirmed() const {
    return CheckPress_Enter(game.input) && player.releaseenter && !text_open();
}

void Scene::push_back(Facing way) const {
    player.move_to(player.position() + unit_vector(way) * IvrelMain::walking_speed);
    player.dir = way;
    player.moving = false;
}

void Scene::block(Pointer text, Facing way) const {
    say(text);
    push_back(way);
}

void Scene::pan_camera(Point by) const {
    if (auto* camera = game.world.find<Camera>()) camera->move_to(camera->position() + by);
}

void Scene::end() const {
    free_player();
    game.overworld.cutscene = false;
    game.overworld.player_move_cutscene = false;
    game.camera.cameratype = CameraType::follow;
}

SpriggOverworld* Scene::flower_rises(Point at, Facing way) const {
    // A flower already there is used wherever it is, and the place and direction asked for are
    // ignored. While it is not standing the answer is null, so callers ask again in each frame.
    if (auto* present = flower()) return present->standing() ? present : nullptr;
    hold_player();
    raise_flower(game, at, way);
    return nullptr;
}

void Scene::flower_faces(Facing way) const {
    if (auto* present = flower()) present->face(way);
}

void Scene::flower_poses(Sprite picture) const {
    if (auto* present = flower()) present->pose(picture);
}

void Scene::flower_animates(Sprite picture) const {
    if (auto* present = flower()) present->animate(picture);
}

void Scene::caretaker_faces(Facing way) const {
    if (auto* present = caretaker()) present->face(way);
}

void Scene::caretaker_walks(Path path, PathPlacement placement) const {
    if (auto* present = caretaker()) present->walk(path, placement);
}

void Scene::start_battle(BattleSet set) const {
    game.battle.battleset = set;
    game.links.start_battle(game, player.position());
}

void Scene::ambush(BattleSet set) const {
    game.battle.battleset = set;
    // Only leaves a request with the player; no battle starts within this call.
    player.battleshock = BattleShock::requested;
}

void Scene::cut_to_battle(BattleSet set) const {
    game.battle.battleset = set;
    // His place is noted while he still exists.
    player.remember_place();
    player.destroy();
    game.go_to(rm_Battle);
}

}  // namespace vexmoor
