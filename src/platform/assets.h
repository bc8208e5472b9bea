#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/asset_name.h"
#include "platform/bitmap_font.h"
#include "platform/room_map.h"
#include "platform/sound_file.h"
#include "platform/sprite_sheet.h"

namespace platform {

struct TrackFile {
    std::string path;
    double seconds = 0;
};

// Everything in an assets folder, read and checked once and never changed, so any number of games
// can share it. What is missing or malformed throws FatalError.
class Assets {
public:
    explicit Assets(const std::string& folder);

    const SpriteSheet& operator[](Sprite sprite) const;
    const BitmapFont& operator[](Font font) const;
    const Clip& operator[](Sound sound) const;
    const Polyline& operator[](Path path) const;
    const std::string& operator[](Shader shader) const;

    // For a name that comes from data.
    Sprite sprite_named(std::string_view name) const;

    // By its name within the folder, such as "music/theme.ogg"; nothing if there is no such file.
    const TrackFile* track(std::string_view name) const;
    std::shared_ptr<const RoomMap> map(std::string_view room) const;

private:
    template <class T>
    using Shelf = std::unordered_map<std::uint64_t, T>;
    struct NamedSheet {
        std::string name;
        SpriteSheet sheet;
    };

    template <class T, class Name>
    const T& take(const Shelf<T>& shelf, Name name) const;
    static Shelf<NamedSheet> load_sprites(const std::string& group_folder);
    void load_room(const std::string& name, const std::string& file);

    std::string folder_;
    MapLoader map_loader_;
    Shelf<NamedSheet> sprites_;
    Shelf<BitmapFont> fonts_;
    Shelf<Clip> sounds_;
    Shelf<const Polyline*> paths_;
    Shelf<std::string> shaders_;
    std::map<std::string, TrackFile, std::less<>> tracks_;
    std::map<std::string, std::shared_ptr<const RoomMap>, std::less<>> maps_;
};

}  // namespace platform
