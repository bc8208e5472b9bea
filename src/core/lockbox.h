#pragma once

// The save store: values under a section and a key, as in an INI file. On disk it is one JSON
// object in ASCII, with the device id and a fresh salt as extra members, followed by the 40 digits
// of its SHA-1; the whole is enciphered with RC4.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/random.h"

namespace vexmoor {

inline constexpr std::string_view lockbox_device_id = "V";

// A save is under two kilobytes. The limit bounds the work that a forged file can ask for.
inline constexpr std::size_t longest_lockbox = 64U << 10U;

enum class LockboxFault { malformed = -1, altered = -2, foreign = -3 };

class Lockbox {
public:
    using Opened = std::variant<Lockbox, LockboxFault>;

    static Opened load(std::string_view file_bytes, std::string_view encryption_key);
    static Opened decode(std::string_view json);  // the part of loading that follows the hash check
    std::string file_bytes(std::string_view encryption_key, platform::Random& random) const;

    // A value of the other kind is converted. One that is absent, or spells no number, is 0 or "".
    double read_real(std::string_view section, std::string_view key) const;
    std::string read_string(std::string_view section, std::string_view key) const;

    // A name with the separator "_" in it throws FatalError. What JSON cannot hold is replaced: a
    // number that is not finite by 0, and in the file a byte that is not UTF-8 by U+FFFD.
    void write_real(std::string_view section, std::string_view key, double value);
    void write_string(std::string_view section, std::string_view key, std::string value);

    // False if its file had members that are neither numbers nor texts. They read as absent, and
    // writing the store back would drop them.
    bool is_whole() const { return is_whole_; }

    bool operator==(const Lockbox&) const = default;

private:
    using Value = std::variant<double, std::string>;

    void write(std::string_view section, std::string_view key, Value value);

    std::map<std::string, Value> values_;
    bool is_whole_ = true;
};

}  // namespace vexmoor
