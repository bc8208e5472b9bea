#pragma once

#include <string>
#include <string_view>

namespace vexmoor {

// Enciphers and deciphers alike. It keeps a save from being edited on a whim, and is no protection
// for secrets. An empty key throws FatalError.
std::string rc4(std::string_view input, std::string_view key);

inline constexpr std::size_t sha1_digits = 40;
std::string sha1_hex(std::string_view bytes);  // in lower case

}  // namespace vexmoor
