#pragma once

#include <memory>
#include <string>

#include "platform/sound_file.h"

namespace platform {

// One piece of music on a device. It falls silent when it is destroyed.
class DeviceStream {
public:
    virtual ~DeviceStream() = default;
    virtual void play(bool loop) = 0;  // from its start
    virtual void set_paused(bool paused) = 0;
    virtual void stop() = 0;
    virtual void set_gain(double gain) = 0;
    virtual void feed() = 0;  // once a frame
};

// Where sound comes out. The game never asks it anything, so it plays the same without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const Clip& clip, double pitch, double gain, bool loop) = 0;
    virtual void stop(const Clip& clip) = 0;
    virtual std::unique_ptr<DeviceStream> open_stream(const std::string& file) = 0;
    virtual void set_master_gain(double gain) = 0;
};

}  // namespace platform
