/*
 * Loads WAV effects whole and decodes Ogg Vorbis piece by piece, both into 16-bit samples. For
 * WAV, chunk() and field() answer with nothing or zero when data is missing, so load_wav can
 * gather all it needs first and refuse a bad file in one check. An OggReader is checked when it
 * opens; after that each read() goes on from where the last one stopped.
 */
#include "platform/sound_file.h"

#include <bit>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/error.h"
#include "platform/files.h"

namespace platform {

static_assert(std::endian::native == std::endian::little, "samples are read as they lie on disk");

namespace {

// Copied with memcpy, as the bytes need not be aligned for T.
template <class T>
T field(std::string_view bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

// The body of the named chunk of a RIFF file; empty if it is missing or cut short.
std::string_view chunk(std::string_view file, std::string_view name) {
    // The first chunk follows 12 bytes: "RIFF", a length and "WAVE".
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t length = field<std::uint32_t>(file, at + 4);
        if (at + 8 + length > file.size()) break;
        if (file.substr(at, 4) == name) return file.substr(at + 8, length);
        // Bodies are padded to an even length: one of 5 bytes puts the next chunk 8 + 5 + 1 = 14
        // bytes on.
        at += 8 + length + length % 2;
    }
    return {};
}

}  // namespace

Clip load_wav(const std::string& file) {
    const std::string bytes = read_file(file).value_or("");
    const std::string_view format = chunk(bytes, "fmt ");
    const std::string_view data = chunk(bytes, "data");
    // Format 1 is uncompressed PCM; the other two fields are the channels and the bits per sample.
    const bool plain_mono = field<std::uint16_t>(format, 0) == 1 &&
                            field<std::uint16_t>(format, 2) == 1 &&
                            field<std::uint16_t>(format, 14) == 16;
    Clip clip{field<std::int32_t>(format, 4), std::vector<std::int16_t>(data.size() / 2)};
    if (!bytes.starts_with("RIFF") || !plain_mono || clip.rate <= 0 || clip.samples.empty()) {
        throw FatalError(file + ": not a 16-bit mono WAV file");
    }
    std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * 2);
    return clip;
}

void OggReader::Close::operator()(OggVorbis_File* file) const {
    // ov_clear frees what the library holds inside the struct, but not the struct itself.
    ov_clear(file);
    std::default_delete<OggVorbis_File>()(file);
}

OggReader::OggReader(const std::string& file) : file_(new OggVorbis_File{}) {
    // The order matters: channels() and seconds() need an open file. A total time that cannot be
    // told comes back negative and is refused too.
    if (ov_fopen(file.c_str(), file_.get()) != 0 || channels() > 2 || seconds() <= 0) {
        throw FatalError(file + ": not a mono or stereo Ogg Vorbis file");
    }
}

int OggReader::rate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

int OggReader::channels() const { return ov_info(file_.get(), -1)->channels; }

double OggReader::seconds() const { return ov_time_total(file_.get(), -1); }

void OggReader::rewind() { ov_raw_seek(file_.get(), 0); }

std::size_t OggReader::read(std::span<std::int16_t> buffer, bool loop) {
    std::size_t filled = 0;
    bool just_rewound = false;  // a file that yields nothing must not be rewound for ever
    while (filled < buffer.size()) {
        // The room left is given in bytes, two to a sample, and the last numbers ask for
        // little-endian signed 16-bit output. One call may give less than asked, hence the loop.
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&buffer[filled]),
                                   static_cast<int>(buffer.size() - filled) * 2, 0, 2, 1, nullptr);
        if (bytes > 0) {
            filled += bytes / 2;
            // After a hole, a gap in the data, the next call carries on; zero or another error
            // counts as the end.
            just_rewound = false;
        } else if (bytes != OV_HOLE) {
            if (!loop || just_rewound) break;
            rewind();
            just_rewound = true;
        }
    }
    return filled;
}

}  // namespace platform
