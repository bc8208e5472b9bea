/*
 * Reads a whole assets folder into lookup tables and then answers lookups from them. The
 * constructor decodes the sprite groups on other threads while it reads fonts, sounds, shaders,
 * music and rooms itself, and it merges the sprites last. Sprites, fonts, sounds, shaders and
 * paths are found by a numeric key made from their name, and a miss throws. Tracks and rooms are
 * found by their text, and a miss gives null.
 */
#include "platform/assets.h"

#include <filesystem>
#include <future>

#include "platform/json_file.h"
#include "platform/text.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// In name order. An empty extension lists the folders.
std::vector<fs::path> listing(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    std::error_code no_such_folder;
    // With the error code, a folder that doesn't exist gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, no_such_folder)) {
        if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    // The iterator's own order is unspecified, so sorting is what makes each run load in the same
    // order.
    std::ranges::sort(found);
    return found;
}

// The file has them side by side.
std::vector<PackedImage> read_frames(const fs::path& file, int frames) {
    const Image strip = load_png(file);
    // The test for less than one frame comes first, so the remainder never divides by zero. A
    // strip 96 wide with 4 frames gives pictures 24 wide, the third starting at 48.
    if (frames < 1 || strip.size.width % frames != 0) {
        throw FatalError(file.stem().string() + " does not divide into its frames");
    }
    const int width = strip.size.width / frames;
    std::vector<PackedImage> pictures;
    pictures.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) pictures.emplace_back(strip, frame * width, width);
    return pictures;
}

SpriteSheet read_sheet(const fs::path& folder, const std::string& name, const json& entry) {
    SpriteSheet sheet;
    sheet.frames = entry.at("frames");
    sheet.pictures = read_frames(folder / (name + ".png"), sheet.frames);
    // There is a first picture, because read_frames throws for fewer than one frame.
    sheet.size = sheet.pictures.front().size();
    const json& origin = entry.at("origin");
    const json& box = entry.at("box");
    sheet.origin = {origin.at(0), origin.at(1)};
    sheet.box = {box.at(0), box.at(1), box.at(2), box.at(3)};
    if (entry.contains("mask")) {
        sheet.masks = read_frames(folder / entry["mask"].get<std::string>(), sheet.frames);
    }
    return sheet;
}

BitmapFont read_font(const fs::path& file) {
    return read_json_file(file, [&](const json& root) {
        BitmapFont font{load_png(fs::path(file).replace_extension(".png")),
                        root.at("scale"),
                        root.at("line_height"),
                        {}};
        for (const auto& [letter, numbers] : root.at("glyphs").items()) {
            const auto [x, y, w, h, left, top, advance] = numbers.get<std::array<double, 7>>();
            // The file gives a corner and a size, but the glyph keeps edges: x 10, y 4, w 6, h 8
            // becomes the box 10, 4, 16, 12.
            font.glyphs[decode_utf8(letter).at(0)] = {{x, y, x + w, y + h}, {left, top}, advance};
        }
        // BitmapFont::glyph falls back on this letter, so a font without it is refused here rather
        // than failing in the middle of drawing.
        if (!font.glyphs.contains(U'?')) throw FatalError("the font has no question mark");
        return font;
    });
}

// Fonts, sounds and shaders are keyed through Sprite too, while take asks with their own name
// types, so all of these must give the same key for the same text.
std::uint64_t key_of(const fs::path& file) { return Sprite(file.stem().native()).key(); }

}  // namespace

Assets::Assets(const std::string& folder) : folder_(folder) {
    const fs::path root(folder);
    if (!fs::is_directory(root)) throw FatalError(folder + ": the assets folder is missing");

    // Decoding the pictures is most of the work of starting, so their folders are read side by
    // side.
    std::vector<std::future<Shelf<NamedSheet>>> groups;
    for (const auto& group : listing(root / "sprites", "")) {
        // load_sprites is static and returns its own shelf, so the tasks share no members of this
        // object. If a later step throws, the futures' destructors wait for the tasks to end.
        groups.push_back(std::async(std::launch::async, load_sprites, group));
    }
    for (const auto& file : listing(root / "fonts", ".json")) {
        fonts_[key_of(file)] = read_font(file);
    }
    for (const auto& file : listing(root / "sounds", ".wav")) {
        sounds_[key_of(file)] = load_wav(file);
    }
    for (const auto& file : listing(root / "shaders", ".frag")) {
        shaders_[key_of(file)] = read_file(file).value_or("");
    }
    for (const auto& file : listing(root / "music", ".ogg")) {
        tracks_["music" / file.filename()] = {file, OggReader(file).seconds()};
    }
    for (const auto& file : listing(root / "rooms", ".tmj")) load_room(file.stem(), file);
    // get waits for its task and rethrows what the task threw. merge skips a key that is already
    // present, so a name in two groups keeps the sheet of the first group in name order.
    for (auto& group : groups) sprites_.merge(group.get());
}

Assets::Shelf<Assets::NamedSheet> Assets::load_sprites(const std::string& group_folder) {
    Shelf<NamedSheet> sheets;
    read_json_file(group_folder + "/index.json", [&](const json& index) {
        for (const auto& [name, entry] : index.items()) {
            sheets[Sprite(name).key()] = {name, read_sheet(group_folder, name, entry)};
        }
    });
    return sheets;
}

void Assets::load_room(const std::string& name, const std::string& file) {
    const auto map = std::make_shared<const RoomMap>(map_loader_.load(file));
    maps_[name] = map;
    for (const auto& [path, shape] : map->paths) {
        // Paths are looked up without their room, so a name may occur only once across all rooms.
        // The stored pointer stays valid because maps_ keeps the map alive.
        if (!paths_.emplace(Path(path).key(), &shape).second) {
            throw FatalError(std::string(file).append(": another room also has ").append(path));
        }
    }
}

template <class T, class Name>
const T& Assets::take(const Shelf<T>& shelf, Name name) const {
    const auto found = shelf.find(name.key());
    if (found == shelf.end()) {
        throw FatalError(folder_ + ": " + std::string(name.name()) + " is missing");
    }
    return found->second;
}

const SpriteSheet& Assets::operator[](Sprite sprite) const { return take(sprites_, sprite).sheet; }
const BitmapFont& Assets::operator[](Font font) const { return take(fonts_, font); }
const Clip& Assets::operator[](Sound sound) const { return take(sounds_, sound); }
const Polyline& Assets::operator[](Path path) const { return *take(paths_, path); }
const std::string& Assets::operator[](Shader shader) const { return take(shaders_, shader); }

Sprite Assets::sprite_named(std::string_view name) const {
    // Built from the name kept with the sheet, so the result doesn't depend on the caller's text
    // staying alive.
    return Sprite(take(sprites_, Sprite(name)).name);
}

const TrackFile* Assets::track(std::string_view name) const {
    const auto found = tracks_.find(name);
    return found == tracks_.end() ? nullptr : &found->second;
}

std::shared_ptr<const RoomMap> Assets::map(std::string_view room) const {
    const auto found = maps_.find(room);
    return found == maps_.end() ? nullptr : found->second;
}

}  // namespace platform
