/*
 * Runs the settings menu, in which adjust writes each change straight into game().settings while
 * lamps spawned beside the rows show the light. create spawns that preview and a black curtain,
 * and step takes no input until the curtain has destroyed itself. After that step moves the cursor
 * and passes left or right to adjust, while confirming on the exit row calls leave, which saves,
 * clears the preview and picks the next screen. The cursor's Row value doubles as the index into
 * the rows that rows_of returns, so the two orders must agree.
 */
#include "frontend/menu/settings_screen.h"

#include "area/lighting/lighting_control.h"
#include "core/ini_files.h"
#include "core/keys.h"
#include "core/music.h"
#include "core/saving.h"
#include "frontend/menu/continue_screen.h"
#include "frontend/menu/menu_style.h"
#include "frontend/menu/title_screen.h"

namespace vexmoor {

namespace {

struct RowText {
    std::string label;
    std::string_view hint;
};

std::array<RowText, 5> rows_of(const Settings& settings) {
    // Zero takes the plus sign too and reads "+0"; a negative number brings its own sign from
    // to_string.
    const std::string darkness =
        (settings.darkness < 0 ? "" : "+") + std::to_string(settings.darkness);
    const bool is_large = settings.window_size == WindowSize::large;
    return {{
        {"EXIT", "Keep these settings and go back"},
        {"QUALITY     " + std::string(name_of(settings.quality)),
         "Left / Right: how fine the light is"},
        {"DARKNESS    " + darkness, "Left / Right: how deep the shadows are"},
        {settings.vsync ? "VSYNC     ENABLED" : "VSYNC     DISABLED",
         "Left / Right: keep in step with the display"},
        {is_large ? "WINDOW SIZE     QUILLMARK" : "WINDOW SIZE     LOAMSONG",
         is_large ? "Left / Right: now 1280 x 960" : "Left / Right: now 640 x 480"},
    }};
}

// Only the settings file can ask for more than "HIGH".
Quality stepped(Quality quality, int way) {
    // A value above high is left alone on a step right, where a clamp to high would have lowered
    // it. A step left still takes it down by one, and the max below stops at the lowest quality.
    if (way > 0 && quality >= Quality::high) return quality;
    return static_cast<Quality>(std::max(static_cast<int>(quality) + way, 0));
}

void open_lighting_preview(World& world) {
    struct PreviewLamp {
        double y;
        double size;
        double strength;
    };
    constexpr std::array<PreviewLamp, 3> lamps{{{290, 4.5, 0.8}, {230, 4, 0.5}, {170, 3.5, 0.3}}};
    world.spawn<LightingTestTiles>({0, -50});
    for (const auto& [y, size, strength] : lamps) {
        auto& lamp = world.spawn<LightEmitter>({480, y});
        lamp.lightsize = lamp.lightsize_main = size;
        lamp.lightstrength = strength;
        lamp.fluctuate_min = lamp.fluctuate_max = 0.1;
        lamp.incr_amount = 0.04;
    }
    world.spawn<LightingControl>();
}

void close_lighting_preview(World& world) {
    world.destroy_all<LightingControl>();
    // Removal goes by type, so this takes every LightEmitter in the world, not just the three
    // lamps spawned above.
    world.destroy_all<LightEmitter>();
    world.destroy_all<LightingTestTiles>();
}

}  // namespace

void SettingsScreen::create() {
    music_change(game(), mus_nothing, Fade::fade);
    open_lighting_preview(world());
    world().spawn<MenuWindowClose>();
}

void SettingsScreen::step() {
    if (world().any<MenuWindowClose>()) return;
    if (button_ == Row::exit && CheckPress_Enter(input())) {
        leave();
        return;
    }
    // The row moves first, so a step that has both a vertical and a sideways press adjusts the row
    // just reached. The clamp stops the cursor at either end instead of wrapping it round.
    const int row = static_cast<int>(button_) + pressed_down();
    button_ = static_cast<Row>(std::clamp(row, 0, static_cast<int>(Row::window_size)));
    if (const int way = pressed_across()) adjust(way);
}

void SettingsScreen::adjust(int way) {
    Settings& settings = game().settings;
    const Settings before = settings;
    switch (button_) {
        case Row::exit: break;
        case Row::quality: settings.quality = stepped(settings.quality, way); break;
        case Row::darkness:
            settings.darkness =
                std::clamp(settings.darkness + way, -Settings::darkest, Settings::darkest);
            break;
        case Row::vsync: settings.vsync = way > 0; break;
        case Row::window_size:
            settings.window_size = way > 0 ? WindowSize::large : WindowSize::small;
            break;
    }
    // Quality and darkness need no more than the assignment above, but these two must also be
    // passed on to the game. Comparing with the copy keeps a repeated press, such as right on a
    // window that is already large, from asking for another change of resolution.
    if (settings.vsync != before.vsync) game().window.vsync = settings.vsync;
    if (settings.window_size != before.window_size) game().change_resolution = true;
}

void SettingsScreen::leave() {
    write_settings(game(), game().settings);
    close_lighting_preview(world());
    // The curtain's own request may still be pending, and would have this one dropped.
    world().destroy_all<MusicFadeInHandler>();
    music_change(game(), mus_Menu01, Fade::cut);
    if (has_save(game()) && game().files.exists(game_ini_file)) {
        change_to<ContinueScreen>();
    } else {
        change_to<TitleScreen>();
    }
}

void SettingsScreen::draw(Canvas& canvas) {
    canvas.text(fnt_Main, "SETTINGS", {menu_centre, 4}, {.scale = 4, .halign = Align::centre});
    const bool is_open = !world().any<MenuWindowClose>();
    const auto rows = rows_of(game().settings);
    for (int row = 0; row < std::ssize(rows); ++row) {
        const bool selected = is_open && row == static_cast<int>(button_);
        canvas.text(fnt_Main, rows.at(row).label, {28, 100 + 58.0 * row},
                    {.color = menu_theme(selected), .scale = 2});
        if (selected) draw_small_print(canvas, rows.at(row).hint);
    }
}

void MenuWindowClose::draw_gui(Canvas& canvas) {
    constexpr double width = screen_size.width;
    constexpr double height = screen_size.height;
    canvas.set_gui_size(screen_size);
    canvas.rectangle({0, 0}, {side_, height}, colors::black);
    canvas.rectangle({width - side_, 0}, {width, height}, colors::black);

    // The curtain moves as it is drawn. It gathers speed while the edge is beyond 160, then loses
    // a fifth of its speed and 0.4 more on each draw. From 328 the edge goes to 326, 322.8 and so
    // on; the speed peaks near 31.4 on the draw that crosses 160, and the 22nd draw brings the
    // edge to about 37, which ends the curtain.
    side_ -= open_speed_;
    open_speed_ += side_ > 160 ? 1 + open_speed_ / 10 : -(0.4 + open_speed_ / 5);
    if (side_ <= 40) destroy();
}

// The theme waits for the end of the curtain, which is also the moment when step begins to take
// input.
void MenuWindowClose::destroyed() { music_change(game(), mus_SettingsTheme, Fade::cut); }

}  // namespace vexmoor
