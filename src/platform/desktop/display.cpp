/*
 * Opens the SDL window with an OpenGL ES 2 context, turns SDL events into Input and shows finished
 * frames. SDL starts first, then come the window, the context and the renderer, each needing the
 * one before. Pointer positions go through to_screen, which maps the window to the game's screen
 * by the same picture_area that the renderer shows frames in. Window changes are found by
 * comparing the wanted state with the last one applied, so a frame that changes nothing costs
 * little.
 */
#include "platform/desktop/display.h"

#include <map>
#include <utility>

#include <SDL.h>

#include "platform/error.h"

namespace platform {

namespace {

// Call it straight after the failing SDL call, since SDL_GetError reports the latest error.
[[noreturn]] void fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

// Looks for a named key first, then a Latin letter by its code, then a letter by its place. Other
// keys give nothing.
std::optional<Key> key_of(const SDL_Keysym& symbol) {
    static const std::map<SDL_Keycode, Key> named{{SDLK_LEFT, Key::left},
                                                  {SDLK_RIGHT, Key::right},
                                                  {SDLK_UP, Key::up},
                                                  {SDLK_DOWN, Key::down},
                                                  {SDLK_RETURN, Key::enter},
                                                  {SDLK_KP_ENTER, Key::enter},
                                                  {SDLK_LSHIFT, Key::shift},
                                                  {SDLK_RSHIFT, Key::shift},
                                                  {SDLK_LCTRL, Key::control},
                                                  {SDLK_RCTRL, Key::control},
                                                  {SDLK_LALT, Key::alt},
                                                  {SDLK_RALT, Key::alt},
                                                  {SDLK_ESCAPE, Key::escape},
                                                  {SDLK_BACKSPACE, Key::backspace},
                                                  {SDLK_SPACE, Key::space},
                                                  {SDLK_INSERT, Key::insert},
                                                  {SDLK_DELETE, Key::del},
                                                  {SDLK_HOME, Key::home},
                                                  {SDLK_END, Key::end},
                                                  {SDLK_PAGEUP, Key::page_up},
                                                  {SDLK_PAGEDOWN, Key::page_down},
                                                  {SDLK_KP_MINUS, Key::numpad_minus},
                                                  {SDLK_F2, Key::f2},
                                                  {SDLK_F4, Key::f4},
                                                  {SDLK_F11, Key::f11},
                                                  {SDLK_F12, Key::f12}};
    // Needs the letters to follow one another in Key from a, as they do in SDL's codes.
    const auto letter = [](int n) { return static_cast<Key>(static_cast<int>(Key::a) + n); };

    if (const auto found = named.find(symbol.sym); found != named.end()) return found->second;
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return letter(symbol.sym - SDLK_a);
    // On a keyboard without Latin letters, the keys count by their places.
    if (symbol.sym > 0x7F && symbol.scancode >= SDL_SCANCODE_A &&
        symbol.scancode <= SDL_SCANCODE_Z) {
        // The key in the place of A on a Russian keyboard gives offset 0, so Key::a.
        return letter(symbol.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

void handle_key(const SDL_KeyboardEvent& event, Input& input) {
    const bool down = event.state == SDL_PRESSED;
    // A held backspace repeats, and each repeat erases again, while set_key is told only of the
    // first press.
    if (down && event.keysym.sym == SDLK_BACKSPACE) input.erase_typed();
    const auto key = key_of(event.keysym);
    if (key && event.repeat == 0) input.set_key(*key, down);
}

Size size_of(SDL_Window* window) {
    Size size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    // Never 0, because pointer positions are divided by these sizes.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

Display::Video::Video(Mode mode) {
    if (mode == Mode::off_screen) {
        // Both hints are read when SDL starts, so they come before SDL_Init. The override beats a
        // driver named in the environment, and without SDL's signal handlers an interrupt ends the
        // process in the usual way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");

    // Left to itself, SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that shows nothing is accepted only if asked for by name, as off_screen mode does
    // or the environment can.
    if ((driver == "offscreen" || driver == "dummy") &&
        (asked_for == nullptr || driver != asked_for)) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw FatalError("there is no display to open a window on");
    }
}

Display::Video::~Video() { SDL_Quit(); }

Display::Display(Mode mode, const std::string& title, Size size)
    : video_(mode),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext),
      applied_{.size = size} {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, SDL_WINDOW_OPENGL));
    if (!window_) fail("cannot open a window with OpenGL ES 2");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(0);
    // Comes last because the renderer compiles its shader in the context that SDL_GL_CreateContext
    // has just made current.
    renderer_.emplace();
}

bool Display::is_phone() {
    const std::string_view system = SDL_GetPlatform();
    return system == "Android" || system == "iOS";
}

void Display::set_icon(const Image& icon) {
    // The surface borrows these pixels, so they must outlive it; SDL asks for a writable pointer,
    // hence the copy.
    std::vector<Color> pixels = icon.pixels;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.size.width, icon.size.height, 32,
                                           icon.size.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), surface);
    SDL_FreeSurface(surface);
}

bool Display::poll_events(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events behind the quit stay in the queue.
        if (event.type == SDL_QUIT) return false;
        handle(event, input);
    }
    return true;
}

void Display::handle(const SDL_Event& event, Input& input) const {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handle_key(event.key, input);
        case SDL_TEXTINPUT: return input.type(event.text.text);
        case SDL_MOUSEWHEEL: return input.turn_wheel(event.wheel.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.set_key(Key::mouse_left, event.button.state == SDL_PRESSED);
        case SDL_MOUSEMOTION: {
            const Size size = size_of(window_.get());
            input.mouse =
                to_screen({1.0 * event.motion.x / size.width, 1.0 * event.motion.y / size.height});
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            return input.set_finger(event.tfinger.fingerId,
                                    to_screen({event.tfinger.x, event.tfinger.y}));
        case SDL_FINGERUP: return input.set_finger(event.tfinger.fingerId, std::nullopt);
        case SDL_WINDOWEVENT:
            // A key let go while another window has the focus may send no event here, and would
            // seem held for ever.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all();
            return;
        default: return;
    }
}

Point Display::to_screen(Point share_of_window) const {
    const Size size = size_of(window_.get());
    const Box area = picture_area(size);
    // If the picture is 600 wide and starts at 100 in a window of 800, a share of 0.5 gives 300 /
    // 600, half the screen's width. A point in the left border gives a negative x.
    return {(share_of_window.x * size.width - area.left) * screen_size.width / area.width(),
            (share_of_window.y * size.height - area.top) * screen_size.height / area.height()};
}

void Display::apply(Window& wanted) {
    SDL_Window* window = window_.get();
    if (wanted.fullscreen != applied_.fullscreen) {
        SDL_SetWindowFullscreen(window, wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (wanted.size != applied_.size) {
        SDL_SetWindowSize(window, wanted.size.width, wanted.size.height);
    }
    // The request is cleared as it is taken, so it works once. It follows the resize so that the
    // new size is centred.
    if (std::exchange(wanted.wants_centring, false)) {
        const auto centre =
            static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
        SDL_SetWindowPosition(window, centre, centre);
    }
    if (wanted.cursor_visible != applied_.cursor_visible) {
        SDL_ShowCursor(wanted.cursor_visible ? SDL_ENABLE : SDL_DISABLE);
    }
    if (wanted.vsync != applied_.vsync) SDL_GL_SetSwapInterval(wanted.vsync ? 1 : 0);
    applied_ = wanted;
}

void Display::present(const Texture* frame) {
    // A null frame shows black. The drawable size can exceed the window size on dense displays, so
    // it is the one used.
    renderer_->show(frame, drawable_size());
    SDL_GL_SwapWindow(window_.get());
}

Size Display::drawable_size() const {
    Size size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace platform
