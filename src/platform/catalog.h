#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "platform/room_map.h"

namespace platform {

struct RoomDefinition {
    std::string name;
    Size view;
    std::shared_ptr<const RoomMap> map;
    // Runs on each placed instance once it has its settings, and is given its label.
    std::function<void(Engine&, Instance&, const std::string&)> settle = {};
    // Runs once all are placed, before the room-start handlers.
    std::function<void(Engine&)> set_up = {};
};

// What a game is made of: the kinds that maps may place, and its rooms by number.
struct Catalog {
    template <class... Kinds>
    void add_kinds() {
        ((kinds[kind_name(typeid(Kinds))] = &make<Kinds>), ...);
    }

    std::map<std::string, std::shared_ptr<Instance> (*)()> kinds;
    std::vector<RoomDefinition> rooms;
    int start_room = 0;

private:
    template <class Kind>
    static std::shared_ptr<Instance> make() {
        return std::make_shared<Kind>();
    }
};

}  // namespace platform
