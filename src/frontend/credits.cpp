/*
 * Builds the credits as a column of rows, scrolls them up, and then shows the logo and its closing
 * lines before restarting. create() fills the rows and sets two alarms, one for the theme and one
 * for the end of the roll. From show_logo() on, the alarms hand over to one another, while draw()
 * reads only the rows, the logo flag and the number of lines shown. All delays are counted in
 * frames, and the room's set-up puts the rate at 60.
 */
#include "frontend/credits.h"

#include <span>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/title.h"
#include "core/music.h"
#include "core/script.h"
#include "frontend/menu/special_names.h"
#include "overworld/overworld_handler.h"

namespace vexmoor {

namespace {

// The names under each stand in assets/text/credits.json, by the heading's place here.
constexpr std::array headings{
    "LEADER & GAME DESIGNER", "WRITERS", "COMPOSERS", "SPRITERS", "CODERS", "CONCEPT ART"};

struct ClosingLine {
    std::string_view text;
    double pitch;
    Point place;
    double scale;
    double angle = 0;
    Color color = colors::white;
};

constexpr std::array<ClosingLine, 4> closing_lines{{
    {"FULL DEMO", 1, {325, 180}, 2.5, 20, colors::yellow},
    {"Coming...", 1.2, {320, 280}, 1.5},
    {"Maybe,", 1.6, {320, 320}, 1},
    {"It could happen.", 2.25, {320, 360}, 0.5},
}};

Lines names_under(const Game& game, int heading) {
    const Lines names = game.script.lines("credits", heading);
    const std::string_view first = names.front().text;
    // Only the part before a slash is compared; without a slash, find() gives npos and the whole
    // text counts. The list must hold at least one line.
    const bool is_player = same_name(first.substr(0, first.find('/')), game.flag[flag_name]);
    return is_player ? game.script.lines("credits", heading, "namesake") : names;
}

std::vector<CreditsHandler::Row> credit_rows(const Game& game) {
    std::vector<CreditsHandler::Row> rows{{"CREDITS", colors::yellow, screen_size.height}};
    for (int heading = 0; heading < std::ssize(headings); ++heading) {
        // Each heading hangs 100 below the last row, whatever that is. With two names under the
        // first heading, rows lie 100, 140, 170 and 270 below the title.
        rows.push_back({headings.at(heading), colors::yellow, rows.back().y + 100});
        double y = rows.back().y + 40;
        for (const Line& name : names_under(game, heading)) {
            rows.push_back({name.text, colors::white, y});
            y += 30;
        }
    }
    return rows;
}

// The dark rim keeps it legible where it crosses the title picture.
void draw_closing_line(Canvas& canvas, const ClosingLine& line) {
    TextStyle style{.color = colors::black,
                    .scale = line.scale,
                    .angle = line.angle,
                    .halign = Align::centre,
                    .valign = Align::centre};
    // Twelve black copies form a ring whose radius grows with the text: 5 pixels at scale 2.5, 1
    // pixel at 0.5. The coloured text has to come last to lie on top.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const Point shift = platform::unit_vector(degrees) * (2 * line.scale);
        canvas.text(fnt_MainBig, line.text, line.place + shift, style);
    }
    style.color = line.color;
    canvas.text(fnt_MainBig, line.text, line.place, style);
}

}  // namespace

void set_up_credits_room(Game& game) {
    overworld_purge(game, Purge::everything);
    music_change(game, mus_nothing, Fade::fade);
    game.world.frame_rate = 60;
}

void CreditsHandler::create() {
    // A change left running by the last room would have the theme's request dropped.
    world().destroy_all<MusicFadeInHandler>();
    music_change(game(), mus_nothing, Fade::cut);
    rows_ = credit_rows(game());
    theme_.set(5);
    // At 60 frames a second the roll lasts a little over 32 seconds.
    end_.set(1945);
}

void CreditsHandler::step() {
    for (Row& row : rows_) {
        --row.y;
        // A row moves one pixel a frame, so it is fully lit after 100 frames, near y 321. Above 80
        // it takes 67 frames to go dark.
        if (row.y > 240 && row.y <= 420) row.opacity = approach(row.opacity, 1, 0.01);
        if (row.y < 80) row.opacity = approach(row.opacity, 0, 0.015);
    }
}

void CreditsHandler::start_theme() { music_change_loopless(game(), mus_CreditsTheme, Fade::fade); }

void CreditsHandler::show_logo() {
    draw_logo_ = true;
    play(snd_IntroNoise);
    music_change(game(), mus_nothing, Fade::fade);
    next_line_.set(180);
}

void CreditsHandler::show_next_line() {
    // The pitch is set before the sound plays. Raising the count here also makes draw() show the
    // line.
    game().audio.set_pitch(snd_HardModeEnding, closing_lines.at(lines_shown_++).pitch);
    play(snd_HardModeEnding);
    if (lines_shown_ < closing_lines.size()) {
        // Lines come 180, 330, 480 and 630 frames after the logo, and the restart at 870. After
        // the fourth this alarm is not set again, which keeps the index in range.
        next_line_.set(150);
    } else {
        restart_.set(240);
    }
}

void CreditsHandler::draw(Canvas& canvas) {
    if (draw_logo_) {
        canvas.sprite(spr_MenuLogo, 0, {});
    } else {
        // The nave stands behind the roll for as long as there are rows to come.
        const double light = std::min(
            {(screen_size.height - rows_.front().y) / 120, (rows_.back().y + 300) / 240, 1.0});
        canvas.sprite(spr_MenuBackground, 0, {}, {.alpha = 0.3 * std::max(light, 0.0)});
    }
    for (const Row& row : rows_) {
        canvas.text(fnt_MainBig, row.text, {320, row.y},
                    {.color = row.color, .alpha = row.opacity, .halign = Align::centre});
    }
    for (const ClosingLine& line : std::span(closing_lines).first(lines_shown_)) {
        draw_closing_line(canvas, line);
    }
}

void CreditsHandler::room_end() { music_change(game(), mus_nothing, Fade::cut); }

}  // namespace vexmoor
