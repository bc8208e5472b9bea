#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "platform/window.h"
#include "platform/world.h"

namespace platform {

// What the machine lends a game. With only the files and a seed, it runs unseen and unheard.
struct Host {
    using Output = std::function<void(std::string_view line)>;

    Files files;
    std::uint64_t seed = 0;
    AudioDevice* audio = nullptr;
    bool is_phone = false;
    Output debug_output = {};
    Output error_output = {};
};

// One running game's world and the services around it.
class Engine {
public:
    Engine(const Assets& shared_assets, Catalog catalog, Host host, Font prompt_font);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Draw handlers run either way; `render` says whether their drawing is carried out.
    void run_frame(bool render = false);

    void log(std::string_view line) const;   // progress, for developers
    void warn(std::string_view line) const;  // one line on standard error
    // That, and a box that the player must dismiss. The paths in the message may be shortened
    // there, so that the rest of it shows whole.
    void show_error(const std::string& message, const std::vector<std::string>& paths = {});

    // The answer comes frames later, and not at all if the prompt is cancelled or, for a number,
    // if what was typed is none.
    void ask_text(std::string caption, Prompt::Answer answer);
    void ask_number(std::string caption, std::function<void(double)> answer);
    const Prompt* prompt() const { return prompts_.empty() ? nullptr : &prompts_.front(); }

    const Assets& assets;
    Files files;
    Random random;
    Input input;
    Audio audio;
    Window window;
    Canvas canvas;
    World world;

private:
    Host::Output debug_output_;
    Host::Output error_output_;
    Font prompt_font_;
    std::list<Prompt> prompts_;
};

}  // namespace platform
