#include "platform/image.h"

#include <png.h>

#include "platform/error.h"
#include "platform/files.h"

namespace platform {

namespace {

constexpr png_uint_32 largest_side = 16384;

struct Png : png_image {
    Png() : png_image{} { version = PNG_IMAGE_VERSION; }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void check(int succeeded, const std::string& file) const {
        if (succeeded == 0) throw FatalError(file + ": " + message);
    }
};

}  // namespace

Image load_png(const std::string& file) {
    Png png;
    png.check(png_image_begin_read_from_file(&png, file.c_str()), file);
    if (png.width > largest_side || png.height > largest_side) {
        throw FatalError(file + ": the picture is too large");
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{{static_cast<int>(png.width), static_cast<int>(png.height)},
                std::vector<Color>(std::size_t{png.width} * png.height)};
    png.check(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr), file);
    return image;
}

void save_png(const Image& image, const std::string& file) {
    Png png;
    png.width = image.size.width;
    png.height = image.size.height;
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    png.check(
        png_image_write_to_memory(&png, bytes.data(), &length, 0, image.pixels.data(), 0, nullptr),
        file);
    bytes.resize(length);
    if (const auto failure = write_file(file, bytes)) throw FatalError(failure->message);
}

}  // namespace platform
