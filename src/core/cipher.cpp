/*
 * Provides the RC4 cipher and the SHA-1 digest as hexadecimal text. Neither keeps state between
 * calls, so equal input gives equal output.
 */
#include "core/cipher.h"

#include <array>
#include <cstdint>
#include <numeric>

#include <openssl/sha.h>

#include "platform/error.h"

namespace vexmoor {

std::string rc4(std::string_view input, std::string_view key) {
    if (key.empty()) throw platform::FatalError("Lockbox: Encryption key must be provided.");

    // Sums are meant to wrap at 256.
    std::array<std::uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t mixed = 0;
    // The key is repeated over all 256 places, and each swap keeps the table a permutation of 0 to
    // 255.
    for (std::size_t at = 0; at < state.size(); ++at) {
        mixed += state[at] + static_cast<std::uint8_t>(key[at % key.size()]);
        std::swap(state[at], state[mixed]);
    }

    std::string output(input);
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (char& byte : output) {
        j += state[++i];
        std::swap(state[i], state[j]);
        // The sum of two bytes is an int and can reach 510, so unlike the additions above it needs
        // an explicit remainder. XOR with the same stream undoes itself, which is why one function
        // serves both directions.
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % state.size()]);
    }
    return output;
}

std::string sha1_hex(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data()) ==
        nullptr) {
        throw platform::FatalError("this system's libcrypto offers no SHA-1");
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    // The high half comes first: 175 gives 10 and 15, so "af".
    for (const unsigned char byte : digest) hex.append({digits[byte / 16], digits[byte % 16]});
    return hex;
}

}  // namespace vexmoor
