/*
 * Steps a game one frame at a time and holds its world still while prompts are queued; input,
 * sound and the canvas advance either way.
 */
#include "platform/engine.h"

#include "platform/text.h"

namespace platform {

// Members are built in the order the class declares them, so `world` receives this engine before
// the outputs and `prompts_` exist: its constructor must not log, warn or prompt.
Engine::Engine(const Assets& shared_assets, Catalog catalog, Host host, Font prompt_font)
    : assets(shared_assets),
      files(std::move(host.files)),
      random(host.seed),
      audio(shared_assets, host.audio),
      window{.is_phone = host.is_phone},
      canvas(shared_assets),
      world(*this, std::move(catalog)),
      debug_output_(std::move(host.debug_output)),
      error_output_(std::move(host.error_output)),
      prompt_font_(prompt_font) {}

void Engine::run_frame(bool render) {
    if (world.ended()) return;
    input.begin_frame();
    audio.advance(1.0 / world.frame_rate);
    canvas.begin_frame(render);
    // One prompt shows at a time, oldest first. The frame that ends it draws neither it nor the
    // world, which resumes on the next frame if no other prompt waits.
    if (prompts_.empty()) {
        world.run_frame(canvas);
    } else if (prompts_.front().update(input)) {
        prompts_.front().draw(canvas, prompt_font_, input);
    } else {
        prompts_.pop_front();
    }
    canvas.end_frame();
}

void Engine::log(std::string_view line) const {
    if (debug_output_) debug_output_(line);
}

void Engine::warn(std::string_view line) const {
    if (error_output_) error_output_(line);
}

void Engine::show_error(const std::string& message, const std::vector<std::string>& paths) {
    warn(message);
    prompts_.push_back(Prompt::fitted(canvas, prompt_font_, message, paths));
}

void Engine::ask_text(std::string caption, Prompt::Answer answer) {
    prompts_.emplace_back(std::move(caption), std::move(answer));
}

void Engine::ask_number(std::string caption, std::function<void(double)> answer) {
    ask_text(std::move(caption), [answer = std::move(answer)](const std::string& typed) {
        if (const auto number = parse_number(typed)) answer(*number);
    });
}

}  // namespace platform
