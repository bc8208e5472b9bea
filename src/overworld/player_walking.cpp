#include "core/keys.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"
#include "overworld/walls.h"

namespace vexmoor {

using enum Facing;

namespace {

constexpr double walking_animation = 0.2;

// Pushing one way against a slope slides the player along it, away from the other way.
struct SlopeRule {
    bool (*touched)(const IvrelMain& player, Point shift);
    Facing first;
    Facing second;
    bool looks_up_or_down;  // a slide begun by Up or Down needs no wall that way
};

template <class Kind>
bool touches(const IvrelMain& player, Point shift) {
    return player.touching<Kind>(shift) != nullptr;
}

constexpr std::array<SlopeRule, 4> slope_rules{{
    {touches<Slope1>, right, down, true},
    {touches<Slope2>, left, down, true},
    {touches<Slope3>, up, right, true},
    {touches<Slope4>, up, left, false},
}};

// A step into a solid prop is undone after the motion, which a slide comes before: so a slide keeps
// out of one itself, unless he stands in it already.
bool is_free(const IvrelMain& player, Point shift) {
    return !touches<CollisionMask>(player, shift) &&
           std::ranges::none_of(
               slope_rules, [&](const SlopeRule& rule) { return rule.touched(player, shift); }) &&
           (!player.in_solid_prop(shift) || player.in_solid_prop());
}

// Where a slope ends at a wall or at another slope, he takes only the half of the step that is
// free.
void slide(IvrelMain& player, Point pushed, Point away_from) {
    for (const Point step : {pushed - away_from, away_from * -1, pushed}) {
        if (!is_free(player, step)) continue;
        player.move_to(player.position() + step);
        return;
    }
}

}  // namespace

bool IvrelMain::holds(Facing way) const { return input().held(arrow_key(way)); }

bool IvrelMain::wall_ahead(Facing way, double reach) const {
    return touching<CollisionMask>(unit_vector(way) * reach) != nullptr;
}

void IvrelMain::stand_still() {
    image_index = 0;
    image_speed = 0;
}

void IvrelMain::note_keys() {
    if (!move && !game().overworld.cutscene) stand_still();
    if (!move && std::ranges::any_of(all_facings, [&](Facing way) { return holds(way); })) {
        moving = false;
    }
    if (input().released(arrow_key(dir))) {
        stand_still();
        moving = false;
    }
    if (input().released(Key::enter) || input().released(Key::z)) releaseenter = true;
}

// A later key overrides an earlier one: Left wins over Right, and Up over Down.
void IvrelMain::walk() {
    for (const Facing way : {right, down, left, up}) {
        if (!holds(way) || wall_ahead(way)) continue;
        const Point step = unit_vector(way) * walking_speed;
        if (step.x != 0) motion.set_hspeed(step.x);
        if (step.y != 0) motion.set_vspeed(step.y);
        image_speed = walking_animation;
    }
    if (game().overworld.player_move_cutscene) return;
    if (holds(up) && holds(down) && wall_ahead(up)) motion.set_vspeed(0);
    if (holds(left) && holds(right) && wall_ahead(left)) motion.set_hspeed(0);
}

void IvrelMain::slide_along_slopes() {
    for (const SlopeRule& rule : slope_rules) {
        const Point first = unit_vector(rule.first) * walking_speed;
        const Point second = unit_vector(rule.second) * walking_speed;
        if (!rule.touched(*this, first + second)) continue;

        const bool in_wall = touching<CollisionMask>() != nullptr;
        const auto slides = [&](Facing way) {
            const bool looks_ahead = rule.looks_up_or_down && (way == up || way == down);
            return holds(way) && !(looks_ahead ? wall_ahead(way) : in_wall);
        };
        if (holds(rule.first) && holds(rule.second) && !in_wall) {
            stand_still();
        } else if (slides(rule.first)) {
            slide(*this, first, second);
        } else if (slides(rule.second)) {
            slide(*this, second, first);
        } else {
            continue;
        }
        motion.stop();
    }
}

void IvrelMain::turn_with_keys() {
    const auto* held = std::ranges::find_if(all_facings, [&](Facing way) { return holds(way); });
    if (!moving && held != all_facings.end() && !text_is_open(game())) {
        dir = *held;
        image_index = 1;
        image_speed = walking_animation;
        moving = true;
    }
    if (moving && dir == right && holds(left)) dir = left;
    if (moving && dir == down && holds(up)) dir = up;
    if (wall_ahead(dir, dir == down ? 5 : walking_speed)) stand_still();

    // Against a wall he turns to a key held along it.
    constexpr std::array<std::pair<Facing, Facing>, 8> turns{{{up, left},
                                                              {down, left},
                                                              {up, right},
                                                              {down, right},
                                                              {left, up},
                                                              {left, down},
                                                              {right, up},
                                                              {right, down}}};
    for (const auto& [facing, key] : turns) {
        if (dir == facing && holds(key) && wall_ahead(facing)) dir = key;
    }
}

void IvrelMain::animate_scene_walk() {
    const auto walk_facing = [&](Facing way) {
        dir = way;
        image_speed = walking_animation;
        if (!move_cutscene_) ++image_index;
        move_cutscene_ = true;
    };
    if (path_position() != 0) {
        image_speed = walking_animation;
        for (const Facing way : all_facings) {
            if (direction_of(unit_vector(way)) == motion.direction()) walk_facing(way);
        }
    }
    if (path_position() == 1) {
        path_end();
        stand_still();
    }
    if (motion.hspeed() != 0) walk_facing(motion.hspeed() < 0 ? left : right);
    if (motion.vspeed() != 0) walk_facing(motion.vspeed() < 0 ? up : down);
}

}  // namespace vexmoor
