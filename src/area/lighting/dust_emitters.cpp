/*
 * Makes dust motes around a point, in one burst at the room's start and then one at a time. The
 * stream is a loop on the flow_ alarm: flow releases a mote through the subclass and sets the
 * alarm again with a new random delay.
 */
#include "area/lighting/dust_emitters.h"

namespace vexmoor {

namespace {

constexpr DustEmitter::DelaysByQuality plain_delays{
    {{{16, 80}, {16, 80}}, {{6, 30}, {8, 40}}, {{4, 20}, {4, 20}}}};
constexpr DustEmitter::DelaysByQuality block_delays{
    {{{20, 50}, {20, 40}}, {{15, 40}, {15, 30}}, {{10, 30}, {10, 20}}}};

// Only rising motes count: the falling ones burn out by themselves.
constexpr std::array mote_caps{40, 75, 150};

}  // namespace

void DustEmitter::create() {
    if (const Delays* delays = current_delays()) schedule(delays->first);
}

void DustEmitter::configure(const Properties& settings) {
    settings.read("light_dust_falling", light_dust_falling);
}

void DustEmitter::room_start() {
    const bool sparse = game().settings.quality == Quality::low;
    const int burst = sparse ? random().integer(1, 3) : random().integer(3, 6);
    for (int made = 0; made < burst; ++made) make_mote(30, 60, 20);
}

Mote& DustEmitter::make_mote(int sideways, int above, int below) {
    const Point at{x + random().integer(-sideways, sideways), y + random().integer(-above, below)};
    if (light_dust_falling) return world().spawn<LightDustFalling>(at);
    return world().spawn<LightDust>(at);
}

// The very high quality has no stream.
const DustEmitter::Delays* DustEmitter::current_delays() const {
    const Quality quality = game().settings.quality;
    // delays_ has three entries, so the very high quality must be caught before the lookup.
    return quality == Quality::very_high ? nullptr : &delays_.at(static_cast<int>(quality));
}

void DustEmitter::schedule(Delay delay) {
    flow_.set(random().integer(delay.shortest, delay.longest));
}

void DustEmitter::flow() {
    const Delays* delays = current_delays();
    // The alarm is not set again, so the stream ends here.
    if (delays == nullptr) return;
    const int cap = mote_caps.at(static_cast<int>(game().settings.quality));
    // At the cap only the release is skipped; the alarm runs on, and the stream resumes once motes
    // have gone.
    if (world().count<LightDust>() < cap) release();
    schedule(delays->next);
}

LightDustEmitter::LightDustEmitter() : DustEmitter(plain_delays) {}

void LightDustEmitter::release() { make_mote(30, 25, 25); }

DustEmitterBlock::DustEmitterBlock() : DustEmitter(block_delays) {}

void DustEmitterBlock::release() {
    Mote& mote = make_mote(50, 25, 25);
    // Replaces the 0.4 to 0.75 drawn in Mote::create. The burst does not pass here and keeps it.
    mote.lightstrength = random().real(0.2, 0.5);
}

}  // namespace vexmoor
