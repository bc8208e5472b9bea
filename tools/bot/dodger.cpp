/*
 * Picks the heart's direction for the coming frame by playing out the next twelve. watch gives
 * each bullet a box and a speed, and way_out tries standing still and the eight directions against
 * them, each held for three lengths of time, and returns the one with the least danger. It has to
 * be called every frame, because a speed is the distance covered since the last call.
 */
#include "bot/dodger.h"

#include <limits>

#include "bot/ground.h"
#include "enemies/oglin/attacks.h"
#include "enemies/wispergale/body.h"

namespace vexmoor {

namespace {

constexpr int frames_ahead = 12;
constexpr double heart_speed = 4;
constexpr double opened_eye = 24;

}  // namespace

std::vector<Dodger::Threat> Dodger::watch(const World& world) {
    std::vector<Threat> threats;
    std::map<long, Point> seen;
    for (const Bullet* bullet : world.all<Bullet>()) {
        const Point at = seen[bullet->serial()] = bullet->position();
        const auto before = last_seen_.find(bullet->serial());
        const bool is_eye = dynamic_cast<const OglinAttackEye*>(bullet) != nullptr;
        // An eye counts as a box of its own size here, whatever its bounds are now. A bullet seen
        // for the first time counts as standing still.
        threats.push_back({is_eye ? grown(Box::of({}, at), opened_eye) : bullet->bounds(),
                           before != last_seen_.end() ? at - before->second : Point{}});
    }
    last_seen_ = std::move(seen);
    return threats;
}

Point Dodger::way_out(const BattleHandler& battle, const HeartMain& heart) {
    const World& world = battle.game().world;
    const std::vector<Threat> threats = watch(world);
    const Box room = grown(battle.board.edges, -13);
    const auto* ghost = world.find<WispergaleBody>();

    const auto danger = [&](Point way, int frames_held) {
        double sum = 0;
        Point at = heart.position();
        for (int frame = 1; frame <= frames_ahead; ++frame) {
            const Point next = at + way * heart_speed;
            // Once the key is let go, or at the edge of the board, the heart stays put while the
            // bullets move on.
            if (frame <= frames_held && room.contains(next)) at = next;
            const Box box = heart.bounds().moved(at - heart.position());
            for (const Threat& threat : threats) {
                const Box there = threat.box.moved(threat.speed * frame);
                // Sooner is worse. A hit also counts as a near miss, so it adds 1100 in frame 1
                // and 110 in frame 10.
                if (there.overlaps(box)) sum += 1000.0 / frame;
                if (grown(there, 8).overlaps(box)) sum += 100.0 / frame;
            }
        }
        if (ghost != nullptr && heart.overlaps(*ghost, at - heart.position())) sum += 1000;
        // The pull to the centre is weak, 1 for every 10 units, and mostly settles ties.
        return sum + distance(at, room.centre()) / 10;
    };

    Point best;
    double least = danger({}, 0);
    for (const double across : {-1, 0, 1}) {
        for (const double down : {-1, 0, 1}) {
            for (const int frames_held : {2, 6, frames_ahead}) {
                const double risk = danger({across, down}, frames_held);
                if (risk >= least) continue;
                least = risk;
                best = {across, down};
            }
        }
    }
    return best;
}

}  // namespace vexmoor
