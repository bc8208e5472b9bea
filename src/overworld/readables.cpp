/*
 * Decides when a spot on the map opens its text. The player's collide calls offer_text in each
 * frame in which he overlaps the marker, so each kind does its own gating: a sign by key press and
 * facing, a walk-in text by an entry of the flag table.
 */
#include "overworld/readables.h"

#include "core/keys.h"
#include "dialogue/textbox.h"
#include "platform/error.h"

namespace vexmoor {

namespace {

Facing opposite_of(const std::string& side) {
    if (side == "up") return Facing::down;
    if (side == "down") return Facing::up;
    if (side == "left") return Facing::right;
    if (side == "right") return Facing::left;
    throw FatalError("a sign cannot face \"" + side + "\"");
}

}  // namespace

void Readable::configure(const Properties& settings) {
    TextMarker::configure(settings);
    // A sign that faces down is read by a player who looks up.
    if (settings.has("facing")) read_facing_ = opposite_of(settings.text("facing"));
    settings.read("any_dir", any_dir_);
}

void Readable::offer_text(const Avatar& player) {
    const bool asks = CheckPress_Enter(input()) && player.releaseenter && player.move;
    if (asks && !text_is_open(game()) && (any_dir_ || player.dir == read_facing_)) {
        dialogexec(game(), pointer);
    }
}

void CollisionReadable::configure(const Properties& settings) {
    TextMarker::configure(settings);
    read_setting(settings, "flag", flag_);
    settings.read("boolean", boolean_);
    settings.read("varcheck", varcheck_);
    settings.read("flagchange", flagchange_);
}

void CollisionReadable::offer_text(const Avatar& /*player*/) {
    double& entry = flag(flag_);
    // With boolean set, an entry of 1 keeps the text shut. Otherwise the entry must equal
    // varcheck: with varcheck 2 and flagchange the text opens at 2 and leaves 3, so it does not
    // repeat.
    if (boolean_ ? entry == 1 : entry != varcheck_) return;
    if (!text_is_open(game())) dialogexec(game(), pointer);
    if (flagchange_) entry = boolean_ ? 1 : entry + 1;
}

}  // namespace vexmoor
