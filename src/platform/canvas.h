#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/asset_name.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace platform {

class Assets;
class PackedImage;
struct BitmapFont;
struct TileGrid;

struct Style {
    double alpha = 1;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
    Color color = colors::white;
    Blend blend = Blend::normal;
    bool smooth = false;  // filtered, for soft light; otherwise sharp and on whole pixels
};

enum class Align { start, centre, end };

struct TextStyle {
    Color color = colors::white;
    double alpha = 1;
    double scale = 1;
    double angle = 0;
    Align halign = Align::start;
    Align valign = Align::start;
};

struct BarStyle {
    Color fill;
    Color background;
    Color border = colors::black;
};

// An off-screen picture. It takes no memory until it is really drawn on, and is freed with its
// owner.
class Surface {
public:
    Size size() const { return size_; }

private:
    friend class Canvas;
    Surface(Size size, std::shared_ptr<char> census) : size_(size), census_(std::move(census)) {}

    Size size_;
    std::shared_ptr<char> census_;  // shared with the canvas, which counts its surfaces by it
    std::unique_ptr<Texture> texture_;
};

// What draw handlers draw with. Positions are the room's in the view passes, the GUI layer's in the
// GUI passes, and pixels on a surface. In a frame that nobody looks at, every call does nothing.
class Canvas {
public:
    explicit Canvas(const Assets& assets);

    void sprite(Sprite sprite, double frame, Point at, const Style& style = {});
    // `part` counts from the frame's top left, and that corner of it is put at `at`.
    void sprite_part(Sprite sprite, double frame, Box part, Point at, const Style& style = {});
    void tiles(const TileGrid& grid);

    // Filled, from one corner pixel to the other, both included.
    void rectangle(Point from, Point to, Color color, double alpha = 1);
    void cover(Color color, double alpha = 1);  // the whole screen or surface
    void bar(Point from, Point to, double percent, const BarStyle& style);

    // '#' and '\n' break the row.
    void text(Font font, std::string_view text, Point at, const TextStyle& style = {});
    void letter(Font font, char32_t letter, Point at, const TextStyle& style = {});
    double text_width(Font font, std::string_view text) const;
    double line_height(Font font) const;

    // The logical size of the GUI layer, which holds until it is set again.
    void set_gui_size(Size size);
    Size gui_size() const { return gui_size_; }

    Surface make_surface(Size size) { return {size, census_}; }
    long surface_count() const { return census_.use_count() - 2; }  // not ours or the screen's
    // Clears the surface, and sends to it whatever `draw` draws.
    template <class Draw>
    void draw_on(Surface& surface, Color ground, Draw draw) {
        const Layer outer = enter(surface, ground);
        draw();
        leave(outer);
    }
    void surface(const Surface& surface, Box to, const Style& style = {});
    // The frame drawn so far, through a fragment shader, over the whole surface being drawn on.
    void frame_through(Shader shader, std::string sampler, std::vector<Uniform> uniforms);

    // False while nothing is really drawn: work that only feeds the canvas can be skipped.
    bool rendering() const { return rendering_; }

    // Pixels of the screen across one of the picture's. A window that enlarges the picture shows
    // smooth drawing, such as light, that much finer; sharp pictures look the same at any density.
    int density() const { return density_; }

    // The frame loop's side.
    void attach(Renderer& renderer) { renderer_ = &renderer; }
    void begin_frame(bool render);
    void set_density(int density);  // between frames
    void clear_screen();
    void use_view(Box view);
    void use_gui();
    void end_frame();
    const Texture* screen() const { return screen_.texture_.get(); }
    Image capture();

private:
    // Where drawing goes, and how positions become its pixels.
    struct Layer {
        Surface* surface = nullptr;
        Point scale{1, 1};
        Point shift;
        bool is_gui = false;
        double density = 1;  // sharp drawing keeps to whole multiples of it
    };
    struct Source {
        const Texture* texture;
        Size size;
        Box part;
    };
    struct SpriteTexture {
        std::unique_ptr<Texture> texture;
        long last_drawn = 0;
    };
    using Corners = std::array<Point, 4>;  // clockwise from the top left

    Layer enter(Surface& surface, Color ground);
    void leave(const Layer& outer);
    Texture& target_of(Surface& surface);
    Source source(const Image& image, Box part);
    Source source(const PackedImage& picture, Box part);
    void drop_idle_textures();
    Box whole_layer() const;
    void row(const BitmapFont& font, std::u32string_view letters, Point at, Point pen,
             const TextStyle& style);
    void stamp(const Source& source, Point at, Point origin, const Style& style);
    void quad(const Source& source, Corners corners, const Style& style,
              const ShaderPass* shader = nullptr);
    void flush();

    const Assets& assets_;
    Renderer* renderer_ = nullptr;
    bool rendering_ = false;
    int density_ = 1;
    std::shared_ptr<char> census_ = std::make_shared<char>();
    Surface screen_{screen_size, census_};
    Image blank_{{1, 1}, {colors::white}};
    std::unordered_map<const Image*, std::unique_ptr<Texture>> textures_;
    std::unordered_map<const PackedImage*, SpriteTexture> sprite_textures_;
    long frames_drawn_ = 0;
    Size gui_size_ = screen_size;
    Layer layer_;
    DrawState state_;
    std::vector<Vertex> batch_;
};

}  // namespace platform
