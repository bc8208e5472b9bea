#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio_device.h"

namespace platform {

// Sound through OpenAL. There is one to a process, and it must outlive the game that plays on it.
class OpenAlDevice : public AudioDevice {
public:
    static constexpr int loopback_rate = 44100;

    // Both give nothing where there is no such device.
    static std::unique_ptr<OpenAlDevice> open();
    static std::unique_ptr<OpenAlDevice> open_loopback();  // heard only through mix()

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    void play(const Clip& clip, double pitch, double gain, bool loop) override;
    void stop(const Clip& clip) override;
    std::unique_ptr<DeviceStream> open_stream(const std::string& file) override;
    void set_master_gain(double gain) override;

    // The loopback device's next samples, in mono.
    std::vector<float> mix(int samples);

private:
    struct Voice {
        unsigned source = 0;
        const Clip* clip = nullptr;
    };

    struct Context;

    explicit OpenAlDevice(std::unique_ptr<Context> context);
    static std::unique_ptr<OpenAlDevice> adopt(std::unique_ptr<Context> context);
    unsigned buffer_for(const Clip& clip);

    std::unique_ptr<Context> context_;
    std::vector<Voice> voices_;  // the one started longest ago comes first
    std::map<const Clip*, unsigned> buffers_;
};

}  // namespace platform
