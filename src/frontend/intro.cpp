/*
 * Plays a timed story of pictures and text, then goes to rm_Menu at its end or on a key. Each step
 * runs the timetable, moves the panel's fade, reads the keys and then winds down, so a skip takes
 * effect in the step in which it is asked for. Most sections end in a fade, and only when the
 * panel is gone do the picture and the text move on. The last picture is an object of its own that
 * watches the handler's flags to know when to slide and when to fade.
 */
#include "frontend/intro.h"

#include "assets/sprites/intro.h"
#include "core/keys.h"
#include "core/music.h"
#include "dialogue/textbox.h"
#include "frontend/notice.h"

namespace vexmoor {

namespace {

constexpr std::array section_lengths{200, 160, 200, 200, 200, 160, 200, 120, 140,
                                     160, 140, 140, 140, 140, 140, 140, 150, 500};
constexpr int last_section = static_cast<int>(section_lengths.size()) - 1;
constexpr int cut_section = 9;  // its picture stays for the next line
constexpr int slide_starts = 150;
constexpr double fade_step = 0.05;

}  // namespace

void set_up_intro_room(Game& game) {
    clear_run_state(game);
    game.shop.shop_dialog = {};
    game.go_to(rm_Menu);
}

void IntroHandler::create() {
    sprite = spr_IntroPanel;
    dialogexec(game(), 0, Skip::forbidden);
    start_music_.set(1);  // after the room's set-up, which forgets all music
}

void IntroHandler::start_music() { music_change(game(), mus_Temples, Fade::cut); }

void IntroHandler::step() {
    if (!skipintro_) follow_timetable();
    fade_panel();
    read_keys();
    if (skipintro_) wind_down();
}

void IntroHandler::follow_timetable() {
    ++time_;
    // Made one step before the frame changes, so that it is in place when the slide starts. It has
    // 237 pixels to go at one a step, and the section still has 350 steps to run.
    if (section_ == last_section && time_ == slide_starts - 1) {
        world().spawn<LastPanelHandler>({0, -210});
    }
    if (section_ == last_section && time_ == slide_starts) {
        ++image_index;
        last_panel_ = true;
    }
    // The count runs on during the fade, which takes about 20 steps, so the exact match starts it
    // only once in a section.
    if (time_ != section_lengths.at(section_)) return;
    if (section_ == last_section) {
        skipintro_ = true;
    } else if (section_ == cut_section) {
        next_section();
    } else {
        fade_ = true;
    }
}

void IntroHandler::next_section() {
    ++section_;
    time_ = 0;
    if (auto* text = world().find<Textbox>()) text->goto_nextline = true;
}

void IntroHandler::fade_panel() {
    if (!fade_) {
        // The first panel stays hidden until the music is heard, and a skipped one must not
        // brighten again.
        const bool fades_in = !skipintro_ && game().audio.is_playing(game().music.stream);
        if (fades_in) image_alpha = approach(image_alpha, 1, fade_step);
        // Trims the 1.1 that wind_down may have left.
        image_alpha = std::min(image_alpha, 1.0);
        return;
    }
    image_alpha = approach(image_alpha, 0, fade_step);
    if (image_alpha > 0) return;
    fade_ = false;
    ++image_index;
    next_section();
}

void IntroHandler::read_keys() {
    if (waitskipintro_ && !fade_) leave_soon();
    if (!CheckPress_Enter(input())) return;
    // A fade under way is let finish, and the next step without one leaves.
    if (fade_) {
        waitskipintro_ = true;
        world().destroy_all<Textbox>();
    } else {
        skipintro_ = true;
    }
}

void IntroHandler::wind_down() {
    if (text_is_open(game())) {
        world().destroy_all<Textbox>();
        image_alpha = 1.1;  // the picture holds for one more frame
    }
    if (!last_panel_) {
        image_alpha = approach(image_alpha, 0, 0.04);
        game().audio.set_master_gain(std::min(image_alpha, 1.0));
        if (image_alpha == 0) leave_soon();
    } else if (const auto* last = world().find<LastPanelHandler>();
               last == nullptr || last->image_alpha == 0) {
        fall_silent();
        game().go_to(rm_Menu);
    }
}

void IntroHandler::fall_silent() {
    forget_music(game());
    // wind_down has turned the gain down with the picture, and the next room would stay silent.
    game().audio.set_master_gain(1);
}

void IntroHandler::leave_soon() {
    fall_silent();
    // Called again in every step until the room changes. Setting the alarm anew each time would
    // put the change off for ever.
    if (!leave_.is_set()) leave_.set(5);
}

void LastPanelHandler::create() {
    sprite = spr_IntroLastPanel;
    depth = 1;
}

void LastPanelHandler::step() {
    const auto* intro = world().find<IntroHandler>();
    if (intro == nullptr) return;
    if (intro->last_panel()) y = approach(y, 27, 1);
    if (intro->skipintro()) image_alpha = approach(image_alpha, 0, fade_step);
}

}  // namespace vexmoor
