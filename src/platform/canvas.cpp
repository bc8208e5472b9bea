/*
 * Turns drawing calls into batches of textured triangles for a renderer. Sprites, tiles, text and
 * rectangles become a source texture with four corners, which quad maps through the current layer
 * to pixels and appends to the batch. A change of target, texture, blend, smoothing or shader
 * sends the batch first, so draws keep their order. use_view, use_gui and draw_on choose the
 * layer, begin_frame decides whether anything is drawn at all, and end_frame sends what is left.
 * Pictures are uploaded on first use and cached by their address.
 */
#include "platform/canvas.h"

#include <utility>

#include "platform/assets.h"
#include "platform/error.h"
#include "platform/text.h"

namespace platform {

namespace {

std::array<Point, 4> corners_of(Box box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

// Halves always round the same way, so a picture keeps its size wherever it lies.
double whole_pixel(double value) { return std::floor(value + 0.5 + ramp_tolerance); }

Color tint(const Style& style) {
    Color color = style.color;
    // The cap at 1 keeps the product within a byte, and quad has already turned away alphas of 0
    // or less. Half alpha on 255 gives 127.5, which rounds to 128.
    color.alpha = static_cast<std::uint8_t>(std::lround(std::min(style.alpha, 1.0) * color.alpha));
    return color;
}

// Relies on the order of Align: start gives 0, centre 0.5 and end 1.
double share_before(Align align) { return static_cast<int>(align) / 2.0; }

}  // namespace

Canvas::Canvas(const Assets& assets) : assets_(assets), layer_{&screen_, {1, 1}, {}, false, 1} {}

void Canvas::sprite(Sprite sprite, double frame, Point at, const Style& style) {
    if (!rendering_ || !sprite) return;
    const SpriteSheet& sheet = assets_[sprite];
    stamp(source(sheet.picture(frame), Box::of(sheet.size)), at, sheet.origin, style);
}

void Canvas::sprite_part(Sprite sprite, double frame, Box part, Point at, const Style& style) {
    if (!rendering_ || !sprite) return;
    const SpriteSheet& sheet = assets_[sprite];
    part.right = std::min<double>(part.right, sheet.size.width);
    part.bottom = std::min<double>(part.bottom, sheet.size.height);
    if (part.width() <= 0 || part.height() <= 0) return;
    stamp(source(sheet.picture(frame), part), at, {}, style);
}

void Canvas::tiles(const TileGrid& grid) {
    if (!rendering_) return;
    const Box seen = whole_layer();
    // Gives the first cell in sight and one past the last, both held within the grid. With 100
    // cells 16 wide and a view from 40 to 360, that is 2 up to but not including 23.
    const auto cells = [](double from, double to, int cell, int count) {
        return std::pair(std::max(0, static_cast<int>(from / cell)),
                         std::min(count, static_cast<int>(to / cell) + 1));
    };
    const auto [left, right] = cells(seen.left, seen.right, grid.cell.width, grid.cells.width);
    const auto [top, bottom] = cells(seen.top, seen.bottom, grid.cell.height, grid.cells.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Tile& tile = grid.tiles[y * grid.cells.width + x];
            if (tile.set == nullptr) continue;
            const auto cell_at = [size = tile.set->tile](int column, int row) {
                return Box::of(size, {1.0 * column * size.width, 1.0 * row * size.height});
            };
            Box place = cell_at(x, y);
            if (tile.flip_x) std::swap(place.left, place.right);
            if (tile.flip_y) std::swap(place.top, place.bottom);
            Corners corners = corners_of(place);
            // Swapping the top right and bottom left corners transposes the picture, and the flips
            // already in `place` act on the result. With flip_x as well, the picture's top left
            // lands at the top right, a quarter turn clockwise.
            if (tile.flip_diagonal) std::swap(corners[1], corners[3]);
            const int columns = tile.set->columns;
            // Index 19 in a set of 8 columns is column 3 of row 2, both counted from 0.
            quad(source(tile.set->image, cell_at(tile.index % columns, tile.index / columns)),
                 corners, {});
        }
    }
}

void Canvas::rectangle(Point from, Point to, Color color, double alpha) {
    if (!rendering_) return;
    const Box box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
                  std::max(from.y, to.y) + 1};
    quad(source(blank_, {0, 0, 1, 1}), corners_of(box), {.alpha = alpha, .color = color});
}

void Canvas::cover(Color color, double alpha) {
    const Box all = whole_layer();
    rectangle({all.left, all.top}, {all.right, all.bottom}, color, alpha);
}

void Canvas::bar(Point from, Point to, double percent, const BarStyle& style) {
    rectangle(from - Point{1, 1}, to + Point{1, 1}, style.border);
    rectangle(from, to, style.background);
    // rectangle includes both its corners and would fill a column even at zero length, so an empty
    // bar must stop here.
    if (percent <= 0) return;
    rectangle(from, {std::lerp(from.x, to.x, std::min(percent, 100.0) / 100), to.y}, style.fill);
}

void Canvas::text(Font font, std::string_view text, Point at, const TextStyle& style) {
    if (!rendering_) return;
    const BitmapFont& face = assets_[font];
    const std::u32string letters = decode_utf8(text);
    const auto rows = split_rows(letters);
    const double height = face.line_height * static_cast<double>(rows.size());
    double y = -std::floor(height * share_before(style.valign));
    for (const std::u32string_view one : rows) {
        // width is scaled but the pen is in texels, so the scale is divided out. The floor keeps
        // the pen on whole texels: centring 25 of them starts at -12.
        const double x = -std::floor(face.width(one) / face.scale * share_before(style.halign));
        row(face, one, at, {x, y}, style);
        y += face.line_height;
    }
}

void Canvas::letter(Font font, char32_t letter, Point at, const TextStyle& style) {
    if (rendering_) row(assets_[font], {&letter, 1}, at, {}, style);
}

void Canvas::row(const BitmapFont& font, std::u32string_view letters, Point at, Point pen,
                 const TextStyle& style) {
    const double scale = font.scale * style.scale;
    const Style ink{style.alpha, scale, scale, style.angle, style.color};
    for (const char32_t letter : letters) {
        const BitmapFont::Glyph& glyph = font.glyph(letter);
        // The pen goes in as a negated origin, so scaling and turning act around `at` and the text
        // moves as one piece.
        stamp(source(font.image, glyph.source), at, (pen + glyph.offset) * -1, ink);
        pen.x += glyph.advance;
    }
}

double Canvas::text_width(Font font, std::string_view text) const {
    return assets_[font].width(decode_utf8(text));
}

double Canvas::line_height(Font font) const { return assets_[font].line_height; }

void Canvas::set_gui_size(Size size) {
    gui_size_ = size;
    if (layer_.is_gui) use_gui();
}

void Canvas::surface(const Surface& surface, Box to, const Style& style) {
    if (!rendering_ || !surface.texture_) return;
    quad({surface.texture_.get(), surface.size_, Box::of(surface.size_)}, corners_of(to), style);
    flush();  // its owner may free the surface before the frame ends
}

void Canvas::frame_through(Shader shader, std::string sampler, std::vector<Uniform> uniforms) {
    // On the screen itself, the frame would be both the source and the target of the draw.
    if (!rendering_ || layer_.surface == &screen_) return;
    const ShaderPass pass{&assets_[shader], std::move(sampler), std::move(uniforms)};
    quad({&target_of(screen_), screen_size, Box::of(screen_size)}, corners_of(whole_layer()),
         {.blend = Blend::replace}, &pass);
    // state_ points to the local `pass`, so the batch must go out before this returns.
    flush();
}

void Canvas::begin_frame(bool render) { rendering_ = render && renderer_ != nullptr; }

void Canvas::set_density(int density) {
    density = std::max(density, 1);
    if (density == density_) return;
    density_ = density;
    screen_ = Surface{{screen_size.width * density, screen_size.height * density}, census_};
    layer_ = {&screen_, {1.0 * density, 1.0 * density}, {}, false, 1.0 * density};
}

void Canvas::clear_screen() {
    if (rendering_) renderer_->clear(target_of(screen_), colors::black);
}

void Canvas::use_view(Box view) {
    const Point scale{screen_size.width / view.width(), screen_size.height / view.height()};
    // Rounded before the density is applied, so the view moves by whole pixels of the picture. On
    // a screen 320 wide, a view from 100.4 to 260.4 has scale 2 and shift -201; at density 3 they
    // become 6 and -603.
    const Point shift{-whole_pixel(view.left * scale.x), -whole_pixel(view.top * scale.y)};
    layer_ = {&screen_, scale * density_, shift * density_, false, 1.0 * density_};
}

void Canvas::use_gui() {
    use_view(Box::of(gui_size_));
    // Set after use_view, which clears it. set_gui_size reads it to know whether the new size must
    // take effect at once.
    layer_.is_gui = true;
}

void Canvas::end_frame() {
    flush();
    if (rendering_) drop_idle_textures();
    rendering_ = false;
}

Image Canvas::capture() {
    if (renderer_ == nullptr) throw FatalError("there is nothing to draw with");
    return renderer_->read(target_of(screen_));
}

Canvas::Layer Canvas::enter(Surface& surface, Color ground) {
    // The clear is immediate while draws wait in the batch, so earlier draws must go out before
    // it.
    flush();
    if (rendering_) renderer_->clear(target_of(surface), ground);
    return std::exchange(layer_, {&surface, {1, 1}, {}});
}

void Canvas::leave(const Layer& outer) {
    flush();
    layer_ = outer;
}

Texture& Canvas::target_of(Surface& surface) {
    if (!surface.texture_) surface.texture_ = renderer_->make_target(surface.size_);
    return *surface.texture_;
}

Canvas::Source Canvas::source(const Image& image, Box part) {
    // Found by address and not dropped, so an image must stay in place and unchanged while the
    // canvas may draw it.
    auto& texture = textures_[&image];
    if (!texture) texture = renderer_->upload(image);
    return {texture.get(), image.size, part};
}

Canvas::Source Canvas::source(const PackedImage& picture, Box part) {
    SpriteTexture& held = sprite_textures_[&picture];
    if (!held.texture) held.texture = renderer_->upload(picture.unpacked());
    held.last_drawn = frames_drawn_;
    return {held.texture.get(), picture.size(), part};
}

// Or the textures of every enemy and scene met would stay to the end of the game.
void Canvas::drop_idle_textures() {
    constexpr long idle_frames = 300;
    // Only rendered frames count. At frame 600, a texture last drawn at 299 is 301 frames old and
    // goes; one last drawn at 300 waits for the sweep at 900.
    if (++frames_drawn_ % idle_frames != 0) return;
    std::erase_if(sprite_textures_, [&](const auto& entry) {
        return frames_drawn_ - entry.second.last_drawn > idle_frames;
    });
}

Box Canvas::whole_layer() const {
    // Undoes the mapping in quad, where a pixel is position times scale plus shift: with scale 2,
    // shift -201 and 320 pixels, the layer spans 100.5 to 260.5.
    const Box pixels = Box::of(layer_.surface->size_, layer_.shift * -1);
    return {pixels.left / layer_.scale.x, pixels.top / layer_.scale.y,
            pixels.right / layer_.scale.x, pixels.bottom / layer_.scale.y};
}

void Canvas::stamp(const Source& source, Point at, Point origin, const Style& style) {
    Corners corners = corners_of({0, 0, source.part.width(), source.part.height()});
    for (Point& corner : corners) {
        const Point arm = corner - origin;
        // Scales and then turns around the origin, which itself lands on `at`. A negative scale
        // mirrors the picture.
        corner = at + rotated({arm.x * style.xscale, arm.y * style.yscale}, style.angle);
    }
    quad(source, corners, style);
}

void Canvas::quad(const Source& source, Corners corners, const Style& style,
                  const ShaderPass* shader) {
    if (style.alpha <= 0) return;
    const bool on_whole_pixels = !style.smooth && style.angle == 0;
    Box reach{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (Point& p : corners) {
        p = Point{p.x * layer_.scale.x, p.y * layer_.scale.y} + layer_.shift;
        if (on_whole_pixels) {
            // Sharp corners snap to multiples of the density: at density 3, pixel 10 becomes 3.33,
            // then 3, then 9.
            p = Point{whole_pixel(p.x / layer_.density), whole_pixel(p.y / layer_.density)} *
                layer_.density;
        }
        reach = {std::min(reach.left, p.x), std::min(reach.top, p.y), std::max(reach.right, p.x),
                 std::max(reach.bottom, p.y)};
    }
    if (!reach.overlaps(Box::of(layer_.surface->size_))) return;

    const DrawState state{&target_of(*layer_.surface), source.texture, style.blend, style.smooth,
                          shader};
    // flush draws with state_, so it must run before the new state replaces the old.
    if (state != state_) flush();
    state_ = state;
    const Corners texels = corners_of(source.part);
    const Color color = tint(style);
    // Two triangles share the diagonal from top left to bottom right. The tint travels in the
    // vertices, so a change of colour alone doesn't split the batch.
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        batch_.push_back({static_cast<float>(corners[i].x), static_cast<float>(corners[i].y),
                          static_cast<float>(texels[i].x / source.size.width),
                          static_cast<float>(texels[i].y / source.size.height), color});
    }
}

void Canvas::flush() {
    // The drawing calls add nothing outside a rendered frame, so the batch is empty whenever there
    // is no renderer.
    if (!batch_.empty()) renderer_->draw(state_, batch_);
    batch_.clear();
}

}  // namespace platform
