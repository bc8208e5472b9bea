#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace platform {

// A sound effect: 16-bit mono samples.
struct Clip {
    int rate = 0;
    std::vector<std::int16_t> samples;

    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

Clip load_wav(const std::string& file);  // throws FatalError

// Decodes an Ogg Vorbis file piece by piece.
class OggReader {
public:
    explicit OggReader(const std::string& file);  // throws FatalError

    int rate() const;
    int channels() const;
    double seconds() const;

    // Fills the buffer with interleaved samples and returns how many; fewer only at the end.
    std::size_t read(std::span<std::int16_t> buffer, bool loop);
    void rewind();

private:
    struct Close {
        void operator()(OggVorbis_File* file) const;
    };
    std::unique_ptr<OggVorbis_File, Close> file_;
};

}  // namespace platform
