// The bytes as a line of dialogue that is parsed and laid out.

#include "dialogue/markup.h"

#include "assets/fonts.h"
#include "dialogue/layout.h"
#include "fuzz.h"

namespace vexmoor {

void try_input(std::string_view bytes) {
    for (const std::string& written :
         {std::string(bytes), without_first_hold(std::string(bytes))}) {
        const ParsedLine line = parse_line(written);
        require(line.text.size() <= written.size());
        for (const Font font : {fnt_Main, fnt_Tallpin}) {
            require(lay_out(line.text, font, {}).size() <= line.text.size());
        }
    }
}

}  // namespace vexmoor
