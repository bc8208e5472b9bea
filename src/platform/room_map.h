#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/polyline.h"

namespace platform {

// The values that a map gives one placed instance. Asking for the wrong type throws FatalError.
class Properties {
public:
    using Value = std::variant<double, std::string>;

    Properties() = default;
    Properties(std::initializer_list<std::pair<const std::string, Value>> values)
        : values_(values) {}

    void set(const std::string& name, Value value) { values_[name] = std::move(value); }
    bool has(const std::string& name) const { return values_.contains(name); }
    double number(const std::string& name) const;
    const std::string& text(const std::string& name) const;

    // Leaves the field as it is unless the map gives a value.
    template <class Field>
    void read(const std::string& name, Field& field) const {
        if (has(name)) field = static_cast<Field>(number(name));
    }

private:
    template <class T>
    const T& get(const std::string& name, const char* type) const;

    std::map<std::string, Value> values_;
};

struct Placement {
    std::string kind;
    Point position;
    std::optional<Point> extent = {};  // a rectangle object's width and height
    Properties properties = {};
    std::string label = {};  // the object's name, by which a room's rules know it
};

struct TileSet {
    Image image;
    Size tile;
    int columns = 0;
};

struct Tile {
    const TileSet* set = nullptr;  // none for an empty cell
    std::uint16_t index = 0;
    bool flip_x = false;
    bool flip_y = false;
    bool flip_diagonal = false;
};

struct TileGrid {
    double depth = 0;
    Size cell;
    Size cells;
    std::vector<Tile> tiles;
};

struct RoomMap {
    Size size;
    std::vector<Placement> placements = {};
    std::vector<TileGrid> layers = {};
    std::map<std::string, Polyline, std::less<>> paths = {};
};

// Reads Tiled maps (.tmj), and keeps the tile sets (.tsj) that they share.
class MapLoader {
public:
    RoomMap load(const std::string& file);
    const TileSet& tile_set(const std::string& file);

private:
    std::map<std::string, std::unique_ptr<TileSet>> tile_sets_;
};

}  // namespace platform
