#pragma once

#include "core/script.h"

namespace vexmoor {

class Textbox;

// The lines of a newly opened box. The room and the dialogue switches choose the table, so one
// pointer means different things in different places.
Lines CharacterDialog(Textbox& box);

}  // namespace vexmoor
