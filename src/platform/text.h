#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are not valid UTF-8 become '?'.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

// The shortest plain decimal form that reads back equal: "20", "5.9", "-1000".
std::string number_text(double value);

// Nothing unless the whole text, blanks aside, spells a finite number.
std::optional<double> parse_number(std::string_view text);

}  // namespace platform
