#pragma once

#include "area/lighting/motes.h"

namespace vexmoor {

// Releases a few motes when its room starts, and then a stream as dense as the quality allows.
class DustEmitter : public Object {
public:
    struct Delay {
        int shortest;
        int longest;
    };
    struct Delays {
        Delay first;
        Delay next;
    };
    using DelaysByQuality = std::array<Delays, 3>;  // low, mid and high

    void create() override;
    void configure(const Properties& settings) override;
    void room_start() override;

    bool light_dust_falling = false;

protected:
    explicit DustEmitter(const DelaysByQuality& delays) : delays_(delays) {}

    virtual void release() = 0;
    Mote& make_mote(int sideways, int above, int below);

private:
    const Delays* current_delays() const;
    void schedule(Delay delay);
    void flow();

    const DelaysByQuality& delays_;
    Alarm flow_{*this, [this] { flow(); }};
};

class LightDustEmitter : public DustEmitter {
public:
    LightDustEmitter();

private:
    void release() override;
};

// Wider and slower, and its stream is dimmer.
class DustEmitterBlock : public DustEmitter {
public:
    DustEmitterBlock();

private:
    void release() override;
};

}  // namespace vexmoor
