#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/gl_renderer.h"
#include "platform/input.h"
#include "platform/window.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The window, its OpenGL context and its events. There is one to a process, and it must outlive
// every game that draws with it. Throws FatalError where there is no display or no OpenGL ES 2.
class Display {
public:
    enum class Mode { on_screen, off_screen };

    Display(Mode mode, const std::string& title, Size size = screen_size);

    static bool is_phone();

    GlRenderer& renderer() { return *renderer_; }
    void set_icon(const Image& icon);

    // Returns false once the player has closed the window.
    bool poll_events(Input& input);
    void apply(Window& wanted);
    void present(const Texture* frame);
    Size drawable_size() const;  // in the screen's own pixels

private:
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void handle(const SDL_Event& event, Input& input) const;
    Point to_screen(Point share_of_window) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<GlRenderer> renderer_;
    Window applied_;
};

}  // namespace platform
