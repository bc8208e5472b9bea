/*
 * Converts between UTF-8 and code points, and between doubles and their text, the same in every
 * locale.
 */
#include "platform/text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace platform {

std::u32string decode_utf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the sequence's length: 0 for ASCII, 2 for 0xC3. A lone
        // continuation byte gives 1, which is invalid.
        const std::size_t length = std::countl_one(lead);
        char32_t code = lead & (0x7FU >> length);
        std::size_t used = 1;
        for (; used < length && used < text.size() && (text[used] & 0xC0) == 0x80; ++used) {
            code = code << 6U | (text[used] & 0x3FU);
        }
        const bool valid = length == 0 || (length >= 2 && length <= 4 && used == length);
        decoded += valid ? code : U'?';
        // At least one byte goes each time. A broken sequence costs one '?', and the byte that
        // broke it is decoded afresh.
        text.remove_prefix(used);
    }
    return decoded;
}

std::string encode_utf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        // The number of continuation bytes: 0xE9 needs one, and becomes 0xC3 0xA9.
        const int tail = (code >= 0x80 ? 1 : 0) + (code >= 0x800 ? 1 : 0) + (code > 0xFFFF ? 1 : 0);
        constexpr std::array<unsigned, 4> lead{0x00, 0xC0, 0xE0, 0xF0};
        encoded += static_cast<char>(lead.at(tail) | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) {
            encoded += static_cast<char>(0x80U | (code >> (6 * i) & 0x3FU));
        }
    }
    return encoded;
}

std::string number_text(double value) {
    std::array<char, 400> buffer{};  // holds any double written without an exponent
    // Minus zero plus zero is plain zero, so "-0" is never written.
    const double without_minus_zero = value + 0.0;
    const auto written =
        std::to_chars(buffer.begin(), buffer.end(), without_minus_zero, std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The end check refuses "12px"; isfinite is needed because from_chars also accepts "inf" and
    // "nan".
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace platform
