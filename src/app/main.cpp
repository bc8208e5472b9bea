/*
 * Starts the program and turns a failure into one line on the error stream and a failing exit
 * code. play builds the parts in the order of their dependence: content before the game that
 * refers to it, display and sound device before the loop that needs them. Locals are destroyed in
 * reverse, so the game goes first.
 */
#include <cstdlib>
#include <iostream>
#include <random>
#include <utility>

#include "app/content.h"
#include "assets/sprites/title.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/openal_device.h"

namespace vexmoor {
namespace {

void complain(std::string_view line) { std::cerr << "vexmoor: " << line << '\n'; }

Host::Output debug_output() {
    // Just the variable's presence counts; an empty value switches the output on too.
    if (std::getenv("VEXMOOR_LOG") == nullptr) return {};
    return [](std::string_view line) { std::clog << line << '\n'; };
}

void play() {
    Files files = Files::of_user("vexmoor");  // before a window opens, since it may refuse
    const Content content;
    Display display(Display::Mode::on_screen, "Vexmoor");
    display.set_icon(content.assets[spr_Icon].picture(0).unpacked());
    const auto audio = OpenAlDevice::open();
    // Not an error: audio.get() is then null and the game starts all the same.
    if (!audio) complain("there is no sound device, so the game will be silent");

    const auto game = content.make_game({.files = std::move(files),
                                         .seed = std::random_device()(),
                                         .audio = audio.get(),
                                         .is_phone = Display::is_phone(),
                                         .debug_output = debug_output(),
                                         .error_output = complain});
    run_main_loop(*game, display);
}

}  // namespace
}  // namespace vexmoor

int main() {
    platform::fail_writes_past_the_size_limit();
    try {
        vexmoor::play();
    } catch (const std::exception& error) {
        vexmoor::complain(error.what());
        return EXIT_FAILURE;
    }
}
