/*
 * Turns a map's JSON into a RoomMap: tile layers become grids, polylines become named paths, and
 * other objects become placements in file order. MapLoader::load gathers the tile sets by first id
 * before it reads the layers, since read_tile looks each cell up in that table. Tiles point at
 * sets that the loader owns, so the loader must outlive the maps it has read. Sizes, tile ids and
 * layer lengths that do not add up throw FatalError.
 */
#include "platform/room_map.h"

#include <filesystem>

#include "platform/json_file.h"

namespace platform {

using nlohmann::json;

namespace {

// Greater depths are drawn earlier, so a layer that names no depth lies under whatever has a
// smaller one.
constexpr double behind_everything = 1000000;

using TileSetsByFirstId = std::map<std::uint32_t, const TileSet*>;

// A name is relative to the file that holds it: "../tiles/b.tsj" in "maps/a.tmj" gives
// "tiles/b.tsj". Normalising lets different spellings of one path share an entry in tile_sets_.
std::string beside(const std::string& file, const std::string& name) {
    return (std::filesystem::path(file).parent_path() / name).lexically_normal().string();
}

// The upper bound also keeps a room's size in pixels within an int: at most 4096 * 4096 = 16777216
// each way.
Size read_size(const json& owner, const char* width, const char* height) {
    const Size size{owner.at(width), owner.at(height)};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > 4096) {
        throw FatalError(std::string(width) + " or " + height + " is out of range");
    }
    return size;
}

Properties read_properties(const json& owner) {
    Properties properties;
    for (const json& property : owner.value("properties", json::array())) {
        const json& value = property.at("value");
        if (value.is_string()) {
            properties.set(property.at("name"), value.get<std::string>());
        } else {
            // A boolean is kept as 1 or 0, so Properties::read can fill a bool field through
            // number().
            properties.set(property.at("name"),
                           value.is_boolean() ? double(value.get<bool>()) : value.get<double>());
        }
    }
    return properties;
}

Tile read_tile(std::uint32_t cell, const TileSetsByFirstId& sets) {
    const std::uint32_t id = cell & 0x0FFFFFFFU;  // the top bits are Tiled's flips
    if (id == 0) return {};
    // Finds the first set that starts past the id; the one before it holds the tile. With first
    // ids 1 and 101, id 100 is index 99 of the first set and id 101 is index 0 of the second.
    auto set = sets.upper_bound(id);
    if (set == sets.begin()) throw FatalError("a tile belongs to no tile set");
    --set;
    const TileSet& tiles = *set->second;
    const std::uint32_t index = id - set->first;
    // Only whole rows count: an image 70 high with tiles of 32 has 2 rows, so with 4 columns index
    // 7 is the last one allowed.
    if (static_cast<int>(index / tiles.columns) >= tiles.image.size.height / tiles.tile.height) {
        throw FatalError("tile " + std::to_string(id) + " lies outside its tile set");
    }
    return {&tiles, static_cast<std::uint16_t>(index), (cell & 0x80000000U) != 0,
            (cell & 0x40000000U) != 0, (cell & 0x20000000U) != 0};
}

TileGrid read_grid(const json& layer, Size cell, const TileSetsByFirstId& sets) {
    TileGrid grid{behind_everything, cell, read_size(layer, "width", "height"), {}};
    read_properties(layer).read("depth", grid.depth);
    for (const json& id : layer.at("data")) grid.tiles.push_back(read_tile(id, sets));
    if (std::ssize(grid.tiles) != std::ptrdiff_t{grid.cells.width} * grid.cells.height) {
        throw FatalError("a tile layer's data does not fill it");
    }
    return grid;
}

void read_object(const json& object, RoomMap& map) {
    const Point position{object.at("x"), object.at("y")};
    if (object.contains("polyline")) {
        std::vector<Point> points;
        for (const json& point : object["polyline"]) {
            points.push_back(position + Point{point.at("x"), point.at("y")});
        }
        // Points are stored relative to the object, hence the sum above. If two paths share a
        // name, emplace keeps the first.
        map.paths.emplace(object.at("name"), Polyline(std::move(points)));
        return;
    }
    const Point extent{object.value("width", 0.0), object.value("height", 0.0)};
    // An object without both a width and a height, such as a point, gets no extent, and World then
    // leaves the instance's area alone.
    map.placements.push_back({object.at("type"), position,
                              extent.x > 0 && extent.y > 0 ? std::optional(extent) : std::nullopt,
                              read_properties(object), object.value("name", "")});
}

}  // namespace

template <class T>
const T& Properties::get(const std::string& name, const char* type) const {
    const auto found = values_.find(name);
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) {
        throw FatalError("the setting \"" + name + "\" must be " + type);
    }
    return std::get<T>(found->second);
}

double Properties::number(const std::string& name) const { return get<double>(name, "a number"); }

const std::string& Properties::text(const std::string& name) const {
    return get<std::string>(name, "a text");
}

const TileSet& MapLoader::tile_set(const std::string& file) {
    // If reading throws, the entry stays null and the next call tries again.
    auto& kept = tile_sets_[file];
    if (!kept) {
        kept = read_json_file(file, [&](const json& set) {
            // At least one column, because read_tile divides by it.
            return std::make_unique<TileSet>(TileSet{load_png(beside(file, set.at("image"))),
                                                     read_size(set, "tilewidth", "tileheight"),
                                                     std::max(1, set.at("columns").get<int>())});
        });
    }
    return *kept;
}

RoomMap MapLoader::load(const std::string& file) {
    return read_json_file(file, [&](const json& root) {
        const Size cell = read_size(root, "tilewidth", "tileheight");
        const Size cells = read_size(root, "width", "height");
        TileSetsByFirstId sets;
        for (const json& set : root.at("tilesets")) {
            sets[set.at("firstgid")] = &tile_set(beside(file, set.at("source")));
        }
        RoomMap map{{cells.width * cell.width, cells.height * cell.height}};
        for (const json& layer : root.at("layers")) {
            if (layer.at("type") == "tilelayer") {
                map.layers.push_back(read_grid(layer, cell, sets));
            } else {
                for (const json& object : layer.at("objects")) read_object(object, map);
            }
        }
        return map;
    });
}

}  // namespace platform
