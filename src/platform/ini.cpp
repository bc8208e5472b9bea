#include "platform/ini.h"

#include <ini.h>

#include "platform/text.h"

namespace platform {

namespace {

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

Ini::Ini(const std::string& contents) {
    const auto take = [](void* self, const char* section, const char* key, const char* value) {
        if (key != nullptr && value != nullptr) {
            static_cast<Ini*>(self)->set(section, key, unquoted(value));
        }
        return 1;
    };
    ini_parse_string(contents.c_str(), take, this);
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
