#pragma once

namespace vexmoor {

class Textbox;

// What happens on the map in step with a scripted dialogue's lines and letters. It runs in every
// frame, before the typing, and may end the dialogue.
void run_cues(Textbox& box);

}  // namespace vexmoor
