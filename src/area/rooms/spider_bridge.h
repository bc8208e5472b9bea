#pragma once

#include "core/object.h"

namespace vexmoor {

class RoomSwapHandler;

// The stall's pier. Whoever has crossed it gets a parting word from the spider.
class InfirmaryWisperBridgeCreator : public Object {
public:
    void collide() override;
};

// Holds up the next room swap, whichever door starts it, until the spider has had his say.
class InfirmaryWisperBridgeHandler : public Object {
public:
    void step() override;

private:
    enum class ExitText { unarmed, armed, shown };

    ExitText exit_text_ = ExitText::unarmed;
    Handle<RoomSwapHandler> held_;
};

}  // namespace vexmoor
