#pragma once

#include "core/object.h"

namespace vexmoor {

// Acts once, when the player touches it.
class Exit : public Object {
public:
    void collide() override;

    virtual Room destination() const = 0;

protected:
    virtual RoomChange change() const { return RoomChange::forward; }
    virtual bool is_numbered() const { return false; }
};

class NextRoom : public Exit {
public:
    Room destination() const override { return game().room() + 1; }
};

class PreviousRoom : public Exit {
public:
    Room destination() const override { return game().room() + -1; }

private:
    RoomChange change() const override { return RoomChange::backward; }
};

class GotoRoom : public Exit {
public:
    void configure(const Properties& settings) override {
        read_setting(settings, "goto_room", goto_room_);
    }
    Room destination() const override { return goto_room_; }

private:
    bool is_numbered() const override { return true; }

    Room goto_room_ = rm_RuinsIntro;
};

// Puts the player on itself, once, if the swap that brought him is the one it waits for. A numbered
// door counts as a forward exit too, so a GotoRoomSpot is placed after the NextRoomSpot.
class ArrivalSpot : public Object {
public:
    void step() override;

private:
    virtual bool expects(const OverworldState& swap) const = 0;
};

class NextRoomSpot : public ArrivalSpot {
    bool expects(const OverworldState& swap) const override {
        return swap.roomchangetype == RoomChange::forward;
    }
};

class PreviousRoomSpot : public ArrivalSpot {
    bool expects(const OverworldState& swap) const override {
        return swap.roomchangetype == RoomChange::backward;
    }
};

class GotoRoomSpot : public ArrivalSpot {
public:
    void configure(const Properties& settings) override {
        read_setting(settings, "prev_room", prev_room_);
    }

private:
    bool expects(const OverworldState& swap) const override {
        return swap.previousroom == prev_room_;
    }

    Room prev_room_ = rm_RuinsIntro;
};

}  // namespace vexmoor
