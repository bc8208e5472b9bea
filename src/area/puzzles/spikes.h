#pragma once

#include "overworld/walls.h"

namespace vexmoor {

// Spikes that are down while an entry of the flag table has a certain value.
class Spikes : public Obstacle {
public:
    // "frame" 1 places them lowered.
    void configure(const Properties& settings) override;
    void step() override;

    // At once. Only locked spikes stay so whatever their entry holds.
    void raise() { rest(true); }

    bool locked() const { return lock_; }

    double numvar = 0;

protected:
    virtual void rest(bool raised);
    virtual void turn(bool raised) { rest(raised); }

    NumberFlag flagnum_;

private:
    bool reversed_ = false;
    bool lock_ = false;  // the entry is ignored
};

class OverworldSpikes : public Spikes {
public:
    OverworldSpikes();
};

// One cell of a wall of spears. It blocks or gives way at once, but those further down the room
// are seen to move later, so that a wall goes in a wave.
class OverworldWallSpikes : public Spikes {
public:
    void create() override { rest(true); }
    void step() override;
    void animation_end() override { rest(solid); }

protected:
    void rest(bool raised) override;
    void turn(bool raised) override;
    void start_moving();
    void sort();
    double wave_delay() const;

    double adjust_lowertime_ = -20;

private:
    bool flat_ = false;  // shows the empty socket
    Alarm wave_{*this, [this] { start_moving(); }};
};

// A wall that sinks for good once its entry is 1, and blocks until the wave reaches it.
class OverworldWallSpikes_PuzzleCutscene : public OverworldWallSpikes {
public:
    void configure(const Properties& settings) override;
    void room_start() override;
    void step() override;

private:
    enum class Stage { standing, triggered, scheduled };

    void sink();

    bool flagsave_ = false;  // it holds the entry at 1, and is found lowered on later visits
    Stage stage_ = Stage::standing;
    Alarm sink_{*this, [this] { sink(); }};
};

}  // namespace vexmoor
