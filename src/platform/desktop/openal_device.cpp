/*
 * Plays short clips and streamed files through OpenAL. Clips share a fixed set of voices, and each
 * is copied once into a buffer that later plays reuse; a stream owns a source and refills its
 * buffers from its file when feed() is called, so that must happen often enough to keep ahead.
 * Both ways of opening a device meet in adopt(), which gives null when there is no device or
 * context. Streams use the device's current context, so they must go before the device does.
 */
#include "platform/desktop/openal_device.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace platform {

namespace {

constexpr int voice_count = 32;

// The sound libraries write a line to standard error for each way of reaching a device that
// fails. The caller says in one line of its own that there is none, so theirs are held back.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the old descriptor was saved, since otherwise it could not be put
        // back.
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

ALint source_value(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

bool is_playing(ALuint source) { return source_value(source, AL_SOURCE_STATE) == AL_PLAYING; }

// Keeps about three quarters of a second decoded ahead.
class OpenAlStream : public DeviceStream {
public:
    explicit OpenAlStream(const std::string& file) : reader_(file) {
        alGenSources(1, &source_);
        alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;
    ~OpenAlStream() override {
        alDeleteSources(1, &source_);
        alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    }

    void play(bool loop) override {
        // Stopping first empties the source, so that all buffers are free to be filled from the
        // start of the file.
        stop();
        loop_ = loop;
        reader_.rewind();
        for (const ALuint buffer : buffers_) queue(buffer);
        set_paused(false);
    }

    void set_paused(bool paused) override {
        running_ = !paused;
        if (paused) alSourcePause(source_);
        // Resuming relies on feed() to start the source, as a paused one is not playing; when
        // pausing, feed() returns at once.
        feed();
    }

    void stop() override {
        running_ = false;
        alSourceRewind(source_);
        // Detaching with 0 drops the whole queue, which OpenAL allows only once the source is
        // neither playing nor paused.
        alSourcei(source_, AL_BUFFER, 0);
    }

    void set_gain(double gain) override { alSourcef(source_, AL_GAIN, static_cast<float>(gain)); }

    void feed() override {
        if (!running_) return;
        // Asked first: a source that ran dry during the refill would play its old buffers again.
        const bool needs_start = !is_playing(source_);
        for (int done = source_value(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            queue(buffer);
        }
        // With nothing queued, as after the end of a file that does not loop, the source stays
        // silent.
        if (needs_start && source_value(source_, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
    }

private:
    void queue(ALuint buffer) {
        // Stereo takes two samples per frame, so eight buffers hold 8 * 4096 frames, about 0.74
        // seconds at 44100 a second.
        std::array<std::int16_t, 8192> samples{};
        const std::size_t count = reader_.read(samples, loop_);
        if (count == 0) return;
        alBufferData(buffer, reader_.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(count * 2), reader_.rate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    OggReader reader_;
    ALuint source_ = 0;
    std::array<ALuint, 8> buffers_{};
    bool loop_ = false;
    bool running_ = false;
};

}  // namespace

struct OpenAlDevice::Context {
    Context(ALCdevice* opened, const ALCint* attributes)
        : device(opened, alcCloseDevice),
          context(opened != nullptr ? alcCreateContext(opened, attributes) : nullptr,
                  alcDestroyContext) {}

    // Declared before the context so that it is closed after it; OpenAL will not close a device
    // that still has a context.
    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::open() {
    const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Lives until the function returns, so it also covers creating the context.
    const QuietStandardError quiet;
    return adopt(std::make_unique<Context>(alcOpenDevice(nullptr), attributes.data()));
}

// This device makes no sound: samples are produced only when mix() asks, as mono floats.
std::unique_ptr<OpenAlDevice> OpenAlDevice::open_loopback() {
    const std::array<ALCint, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_MONO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           loopback_rate,
                                           0};
    return adopt(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data()));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::adopt(std::unique_ptr<Context> context) {
    if (!context->context) return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(context)));
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Context> context)
    : context_(std::move(context)), voices_(voice_count) {
    alcMakeContextCurrent(context_->context.get());
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go first, as OpenAL will not delete a buffer that a source still holds.
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

unsigned OpenAlDevice::buffer_for(const Clip& clip) {
    // Keyed by the clip's address, so a clip must stay in place and keep its samples while the
    // device lives.
    ALuint& buffer = buffers_[&clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size() * 2), clip.rate);
    }
    return buffer;
}

// With every voice busy, the oldest sound gives way.
void OpenAlDevice::play(const Clip& clip, double pitch, double gain, bool loop) {
    auto taken = std::ranges::find_if_not(voices_, is_playing, &Voice::source);
    if (taken == voices_.end()) taken = voices_.begin();
    // Keeps the voices in order of their last start: with B idle, A B C becomes A C B, and B plays
    // the new sound.
    std::rotate(taken, taken + 1, voices_.end());

    Voice& voice = voices_.back();
    voice.clip = &clip;
    // A source must be stopped before its buffer can change.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer_for(clip)));
    alSourcef(voice.source, AL_PITCH, static_cast<float>(pitch));
    alSourcef(voice.source, AL_GAIN, static_cast<float>(gain));
    alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice.source);
}

void OpenAlDevice::stop(const Clip& clip) {
    for (const Voice& voice : voices_) {
        // Stops each voice that last played the clip; stopping one that has finished does nothing.
        if (voice.clip == &clip) alSourceStop(voice.source);
    }
}

std::unique_ptr<DeviceStream> OpenAlDevice::open_stream(const std::string& file) {
    return std::make_unique<OpenAlStream>(file);
}

void OpenAlDevice::set_master_gain(double gain) { alListenerf(AL_GAIN, static_cast<float>(gain)); }

std::vector<float> OpenAlDevice::mix(int samples) {
    std::vector<float> mixed(samples);
    // Works on a loopback device only. Each call moves the sound on by that many samples.
    alcRenderSamplesSOFT(context_->device.get(), mixed.data(), samples);
    return mixed;
}

}  // namespace platform
