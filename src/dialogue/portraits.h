#pragma once

#include "core/basics.h"
#include "platform/asset_name.h"

namespace vexmoor {

enum class Speaker {
    none,
    brek,
    tallpin,
    spadel,
    kestle,
    sprigg,
    velisa,
    brackle,
    spider_shop,
    bubble
};

struct Portrait {
    Speaker speaker = Speaker::none;
    Sprite picture;  // none for a speaker who is only seen on the map
    Point place;     // in the view, with the box at the bottom
};

Portrait portrait_numbered(int number);

// True for the lines whose text is not indented to make room for a portrait.
constexpr bool dialogsprite_check(int number) { return number == 0 || number == 201; }

}  // namespace vexmoor
