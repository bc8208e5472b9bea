#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The contents of an INI file. Lines that make no sense are passed over.
class Ini {
public:
    Ini() = default;
    explicit Ini(const std::string& contents);

    std::string text(const std::string& section, const std::string& key,
                     std::string_view fallback) const;
    double number(const std::string& section, const std::string& key, double fallback) const;

    void set(const std::string& section, const std::string& key, std::string_view value);
    void set(const std::string& section, const std::string& key, double value);

    std::string contents() const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

}  // namespace platform
