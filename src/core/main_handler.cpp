/*
 * Keeps the window, the quit countdown and the play-time clock going from room to room. create
 * gives the settings and the window their first state, and step then follows the keys and a
 * pending change_resolution. The countdown is shared: step advances it, while draw_gui shows it
 * and ends the game. The clock runs as a chain, room_start setting it first and tick setting it
 * anew.
 */
#include "core/main_handler.h"

#include "assets/sprites/interface.h"
#include "core/roles.h"
#include "core/touch_keys.h"

namespace vexmoor {

namespace {
constexpr int frames_per_tick = 30;
constexpr int quit_frames = 30;
}  // namespace

MainHandler::MainHandler() {
    persistent = true;
    depth = -1e12;
}

void MainHandler::create() {
    random().reseed();
    touch_controls_ = game().window.is_phone;
    if (touch_controls_) register_touch_keys(game());
    if (!game().files.exists(settings_file)) create_settings_file(game());
    game().settings.window_size = read_settings(game()).window_size;
    apply_window_size();
}

void MainHandler::room_start() {
    const auto starts_play = [](const PlayStarter& starter) { return starter.starts_play(); };
    if (world().find_if<PlayStarter>(starts_play) != nullptr) clock_.set(frames_per_tick);
}

void MainHandler::step() {
    Window& window = game().window;
    if (input().pressed(Key::f4)) window.fullscreen = !window.fullscreen;
    window.cursor_visible = !window.fullscreen || world().any<CursorUser>();
    // The first held frame gives 0, and letting go at any point starts the count over.
    exittimer_ = input().held(Key::escape) ? exittimer_ + 1 : -1;
    if (game().change_resolution) apply_window_size();
}

void MainHandler::draw_gui(Canvas& canvas) {
    canvas.set_gui_size(overworld_view);
    if (touch_controls_) draw_touch_keys(game());
    if (exittimer_ > quit_frames) {
        world().quit();
    } else if (exittimer_ >= 0) {
        // Counts 1 to 10 give image 0, 11 to 20 image 1 and 21 to 30 image 2. Count 0 also gives
        // 0, since -1 / 10 truncates to zero.
        const int dots = (exittimer_ - 1) / 10;
        canvas.sprite(spr_QuittingMessage, dots, {}, {.alpha = 1.0 * exittimer_ / quit_frames});
    }
}

void MainHandler::apply_window_size() {
    const int zoom = game().settings.window_size == WindowSize::large ? 2 : 1;
    game().window.size = {screen_size.width * zoom, screen_size.height * zoom};
    game().window.wants_centring = true;
    game().change_resolution = false;
    centre_again_.set(1);
}

void MainHandler::tick() {
    // Returning before clock_ is set again stops the clock until a room_start sets it.
    if (game().room() == rm_Menu || game().room() == rm_Disclaimer) return;
    // The time is kept as three numbers with carries: at 0 minutes, 5 tens and 9 seconds, one tick
    // leaves 1 minute and zeros.
    if (++flag(flag_time_seconds) >= 10) {
        flag(flag_time_seconds) = 0;
        ++flag(flag_time_tens);
    }
    if (flag(flag_time_tens) >= 6) {
        flag(flag_time_tens) = 0;
        ++flag(flag_time_minutes);
    }
    flag(flag_time_minutes) = std::clamp(flag(flag_time_minutes), 0.0, 999.0);
    clock_.set(frames_per_tick);
}

}  // namespace vexmoor
