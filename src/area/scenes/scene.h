#pragma once

#include <optional>

#include "area/figures/sprigg.h"
#include "area/figures/velisa.h"
#include "core/music.h"
#include "dialogue/textbox.h"

namespace vexmoor {

class TriggerActivate;

// One frame of a scene, and the verbs that scenes are written in. A scene is a function that is
// called in every frame in which the player stands on its area:
//
//     if (scene.flag(flag_gate) != 0) return;    // its guard
//     scene.hold_player();
//     scene.count();
//     if (scene.at(10)) scene.flower_faces(Facing::left);
//     scene.say_at(20, 7.5);
//     if (scene.at(22)) ...                      // the first frame after that text
//
// Whatever is asked of a figure that is not there does nothing.
class Scene {
public:
    Scene(TriggerActivate& its_area, IvrelMain& its_player);

    Game& game;
    TriggerActivate& area;
    IvrelMain& player;

    double& flag(NumberFlag entry) const { return game.flag[entry]; }
    void play(Sound sound) const { game.audio.play(sound); }
    void music(Track track) const { music_change(game, track, Fade::fade); }

    // The clock. It is the player's, and falls back to 0 when he is on no area.
    void count();  // adds a frame, unless a text is open
    void count_through_text() { reached_ = ++player.timer; }
    void jump_to(int frame) { player.timer = frame; }
    int frame() const { return player.timer; }
    bool during(int first, int last) const { return frame() >= first && frame() <= last; }
    // Only when the clock has just counted up to this frame: once, however long it stays there.
    bool at(int frame) const { return reached_ == frame; }
    // True once, and sets the clock to 0; again only after a room change or an area's removal.
    bool begins();

    // Texts.
    bool text_open() const { return text_is_open(game); }
    bool text_shows_line(int line) const;  // counted from 0
    Textbox& say(Pointer text) const { return dialogexec(game, text); }
    Textbox& say_below(Pointer text) const;  // at the bottom of the view
    Textbox& say_scripted(Pointer text, Skip skip = Skip::allowed) const;
    // Says it at that frame and moves the clock on by one, so that the first frame after the text
    // is frame + 2. (After a plain `if (at(frame)) say(text)` it is frame + 1.) True as it opens.
    bool say_at(int frame, Pointer text);
    // A remark in passing, whose scene then retires. It is dropped if it would tread on another
    // text. True if it opened.
    bool say_once(Pointer text) const;

    // The player. Closing a text frees him, so a scene holds him anew in every frame.
    void hold_player() const { player.move = false; }
    void free_player() const { player.move = true; }
    void player_faces(Facing way) const { player.dir = way; }
    void player_walks(Path path, PathPlacement placement = PathPlacement::absolute) const;
    bool confirmed() const;  // a fresh press of confirm, with no text open
    // For an area that bars the way: call it in every frame, and he is pushed out of it.
    void push_back(Facing way) const;
    void block(Pointer text, Facing way) const;

    // The camera.
    void hold_camera() const { game.camera.cameratype = CameraType::manual; }
    void pan_camera(Point by) const;
    // Frees the player, and gives his steps and the camera back to him.
    void end() const;

    // The flower.
    SpriggOverworld* flower() const { return find_flower(game); }
    // Unless there is a flower, holds the player and has one come up there. Gives the flower once
    // it stands.
    SpriggOverworld* flower_rises(Point at, Facing way = Facing::down) const;
    void flower_faces(Facing way) const;
    void flower_poses(Sprite picture) const;
    void flower_animates(Sprite picture) const;  // at the pace of its rising and sinking
    void flower_sinks(Facing way = Facing::down) const { sink_flowers(game, way); }

    // The caretaker.
    VelisaOverworld* caretaker() const { return find_caretaker(game); }
    void caretaker_faces(Facing way) const;
    void caretaker_walks(Path path, PathPlacement placement = PathPlacement::absolute) const;

    // Forced battles.
    void start_battle(BattleSet set) const;
    void ambush(BattleSet set) const;         // with the start of a random encounter
    void cut_to_battle(BattleSet set) const;  // with no transition; the player is gone at once

private:
    std::optional<int> reached_;
};

}  // namespace vexmoor
