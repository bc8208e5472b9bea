#include "platform/ini.h"

#include <ini.h>

#include "platform/text.h"

namespace platform {

namespace {

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Hands the parser the text a line at a time, without its line break. A line that does not fit in
// the parser's buffer comes as a blank one: passed over whole, rather than cut into a half value
// and a stray entry made of its end. So does one that holds a NUL byte, where the parser would
// stop reading it.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    static char* next(char* buffer, int size, void* self) {
        return static_cast<Lines*>(self)->read_into(buffer, size);
    }

private:
    char* read_into(char* buffer, int size) {
        if (rest_.empty() || size < 1) return nullptr;
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);

        // The size leaves room for the NUL that ends the line.
        if (line.size() >= static_cast<std::size_t>(size) ||
            line.find('\0') != std::string_view::npos)
            line = {};
        buffer[line.copy(buffer, line.size())] = '\0';
        return buffer;
    }

    std::string_view rest_;
};

}  // namespace

Ini::Ini(const std::string& contents) {
    const auto take = [](void* self, const char* section, const char* key, const char* value) {
        if (key != nullptr && value != nullptr) {
            static_cast<Ini*>(self)->set(section, key, unquoted(value));
        }
        return 1;
    };
    Lines lines(contents);
    ini_parse_stream(&Lines::next, &lines, take, this);
}

std::string Ini::text(const std::string& section, const std::string& key,
                      std::string_view fallback) const {
    const auto keys = sections_.find(section);
    if (keys == sections_.end()) return std::string(fallback);
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? std::string(fallback) : entry->second;
}

double Ini::number(const std::string& section, const std::string& key, double fallback) const {
    return parse_number(text(section, key, "")).value_or(fallback);
}

void Ini::set(const std::string& section, const std::string& key, std::string_view value) {
    // A line break in a value would start an entry of its own.
    sections_[section][key] = value.substr(0, value.find_first_of("\r\n"));
}

void Ini::set(const std::string& section, const std::string& key, double value) {
    set(section, key, number_text(value));
}

std::string Ini::contents() const {
    std::string out;
    for (const auto& [section, keys] : sections_) {
        out.append("[").append(section).append("]\n");
        for (const auto& [key, value] : keys) {
            out.append(key).append("=\"").append(value).append("\"\n");
        }
    }
    return out;
}

}  // namespace platform
