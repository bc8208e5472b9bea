#pragma once

#include <optional>

#include "area/puzzles/battle_rider.h"

namespace vexmoor {

// Stays down once it is stepped on, and counts into an entry of the flag table. It remembers what
// it counted and takes back no more, so the entry always matches the plates.
class OverworldPressurePlates : public BattleRider<Object> {
public:
    OverworldPressurePlates();

    // The plates of a solved puzzle are placed pressed.
    void configure(const Properties& settings) override;
    void step() override;
    void room_end() override;

    bool clicked() const { return image_index == 1; }
    int counted() const { return counted_; }
    void release();

private:
    enum class Type { any_order = 0, ordered = 1 };

    bool solved() const { return flagnum_ && flag(*flagnum_) == maxnum_; }
    bool trodden_on() const;
    bool switch_agrees() const;
    void press();

    std::optional<NumberFlag> flagnum_;  // without one it counts into nothing
    double maxnum_ = 999;
    bool fail_ = false;  // a wrong plate, which takes 1 away
    Type plate_type_ = Type::any_order;
    double button_order_ = 0;  // an ordered plate counts only while the entry stands here
    int counted_ = 0;
};

}  // namespace vexmoor
