#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/basics.h"

namespace vexmoor {

struct Line {
    std::string text;  // in dialogue markup
    int portrait = 0;
};
using Lines = std::vector<Line>;

// Every line of the story. Each file of assets/text is a table, which holds dialogues by pointer;
// a dialogue has its "lines", and may have variants under other names.
class Script {
public:
    using Dialogue = std::map<std::string, Lines, std::less<>>;
    using DialogTable = std::map<Pointer, Dialogue>;

    static constexpr std::string_view usual = "lines";

    // A malformed file throws FatalError, naming it and the pointer.
    explicit Script(const std::string& folder);

    // Without that variant, the usual lines; without that pointer, the one default line.
    Lines lines(std::string_view table, Pointer pointer, std::string_view variant = usual) const;

    const std::map<std::string, DialogTable, std::less<>>& tables() const { return tables_; }

private:
    std::map<std::string, DialogTable, std::less<>> tables_;
};

// Puts a value in place of every "{name}".
void fill_in(Lines& lines, std::string_view name, std::string_view value);

}  // namespace vexmoor
