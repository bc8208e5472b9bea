/*
 * Builds the small world that the platform tests run in: an assets folder written from scratch,
 * two empty rooms and an engine over both. SampleAssets writes its files when constructed, and
 * Bench then loads them and starts the world. The shapes and the tone are simple enough for tests
 * to work out the expected pixels, overlaps and cycles by hand.
 */
#include "platform/bench.h"

#include <filesystem>
#include <numbers>

namespace platform {

namespace {

std::string tone_file() {
    constexpr std::uint32_t rate = 44100;
    std::string bytes;
    const auto put = [&](std::uint32_t value, int length) {
        // Lowest byte first, as WAV wants it. A negative sample arrives wrapped to 32 bits, and
        // its low two bytes are its 16-bit form.
        for (int i = 0; i < length; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The size leaves out the first eight bytes: 36 of header and two for each sample.
    put(36 + 2 * rate, 4);
    bytes += "WAVEfmt ";
    // Two of these words hold a pair of 16-bit fields, the first in the low half: format 1 with 1
    // channel, and 2 bytes a sample with 16 bits.
    for (const std::uint32_t word : {16U, 0x10001U, rate, 2 * rate, 0x100002U}) put(word, 4);
    bytes += "data";
    put(2 * rate, 4);
    // A cycle of 100 samples at 44100 a second gives 441 Hz, and one second ends on a whole cycle.
    for (std::uint32_t i = 0; i < rate; ++i) {
        put(static_cast<int>(16000 * std::sin(2 * std::numbers::pi * i / 100)), 2);
    }
    return bytes;
}

Image filled(Size size) {
    return {size, std::vector(std::size_t{1} * size.width * size.height, colors::white)};
}

Catalog two_rooms() {
    const auto map = std::make_shared<const RoomMap>(RoomMap{screen_size});
    Catalog catalog;
    catalog.rooms = {{"first", {320, 240}, map}, {"second", {320, 240}, map}};
    return catalog;
}

}  // namespace

SampleAssets::SampleAssets() {
    write("sprites/all/index.json", R"({
        "square": {"frames": 2, "origin": [5, 5], "box": [0, 0, 10, 10]},
        "stick": {"frames": 1, "origin": [0, 1], "box": [0, 0, 20, 2]},
        "hook": {"frames": 2, "origin": [0, 0], "box": [0, 0, 2, 2], "mask": "hook.png"}})");
    write("fonts/blocks.json",
          R"({"scale": 1, "line_height": 4, "glyphs": {"?": [0, 0, 2, 2, 0, 0, 3]}})");
    write("sounds/tone.wav", tone_file());
    write("rooms/paths.tmj", R"({"tilewidth": 20, "tileheight": 20, "width": 1, "height": 1,
        "tilesets": [], "layers": [{"type": "objectgroup", "objects": [{"name": "elbow", "x": 10,
        "y": 10, "polyline": [{"x": 0, "y": 0}, {"x": 10, "y": 0}, {"x": 10, "y": 10}]}]}]})");

    Image two_frames = filled({20, 10});
    // Frames lie side by side: the left ten pixels of each row are the red frame, the rest the
    // white one.
    for (int y = 0; y < 10; ++y) std::fill_n(two_frames.pixels.begin() + 20L * y, 10, colors::red);
    Image columns = filled({4, 2});
    // Clears the two middle columns of four, which leaves the first frame its left column and the
    // second its right.
    for (const int pixel : {1, 2, 5, 6}) columns.pixels[pixel] = colors::clear;
    // The folders for the pictures exist by now because write made them for the JSON files above.
    save_png(two_frames, path() + "/sprites/all/square.png");
    save_png(filled({20, 2}), path() + "/sprites/all/stick.png");
    save_png(columns, path() + "/sprites/all/hook.png");
    save_png(filled({2, 2}), path() + "/fonts/blocks.png");
}

void SampleAssets::write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path() + "/" + name;
    std::filesystem::create_directories(file.parent_path());
    if (const auto failure = write_file(file, bytes)) throw FatalError(failure->message);
}

Bench::Bench(AudioDevice* device)
    : engine(assets, two_rooms(), {.files = Files(folder.path()), .audio = device}, blocks) {
    world.start();
}

}  // namespace platform
