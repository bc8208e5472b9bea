#pragma once

#include "core/object.h"

namespace vexmoor {

// An item lying on the floor. Once its entry of the flag table is set, it is gone for good.
class Pickup : public Object {
public:
    void step() override;

protected:
    Pickup(Sprite picture, NumberFlag taken);

    NumberFlag taken_;

private:
    virtual void pick_up() = 0;
    bool player_reaches_for_it() const;

    bool done_ = false;  // this press has been dealt with
};

class OverworldButterKnifeItem : public Pickup {
public:
    OverworldButterKnifeItem();
    void configure(const Properties& settings) override { read_setting(settings, "flag", taken_); }

private:
    void pick_up() override;
};

// It shows only to a player who comes close, and is taken without a word.
class OverworldDallowParallelSweater : public Pickup {
public:
    OverworldDallowParallelSweater();
    void step() override;

private:
    void pick_up() override;
};

}  // namespace vexmoor
