/*
 * Finds the speaker, picture and place for a portrait number. Ranges of numbers give the speaker
 * and the place, and a second table, indexed by number, gives the picture, so a speaker can be
 * known without having one.
 */
#include "dialogue/portraits.h"

#include <array>

#include "assets/sprites/portraits.h"

namespace vexmoor {

namespace {

struct Sitter {
    int first;
    int last;
    Speaker speaker;
    Point place;
};

// The ranges include both ends and do not overlap, so the first match is the only one.
constexpr std::array<Sitter, 8> sitters{{
    {164, 164, Speaker::spider_shop, {}},
    {166, 167, Speaker::kestle, {35, 172}},
    {169, 169, Speaker::brek, {35, 175}},
    {170, 170, Speaker::tallpin, {35, 175}},
    {171, 171, Speaker::spadel, {35, 170}},
    {172, 180, Speaker::sprigg, {35, 175}},
    {181, 199, Speaker::velisa, {30, 177}},
    {201, 201, Speaker::brackle, {}},
}};

constexpr int first_picture = 166;
// A picture's index is its number less 166, so the empty Sprite must hold the place of 168: 172 is
// at 6.
constexpr std::array pictures{
    spr_Portrait166, spr_Portrait167, Sprite(),        spr_Portrait169, spr_Portrait170,
    spr_Portrait171, spr_Portrait172, spr_Portrait173, spr_Portrait174, spr_Portrait175,
    spr_Portrait176, spr_Portrait177, spr_Portrait178, spr_Portrait179, spr_Portrait180,
    spr_Portrait181, spr_Portrait182, spr_Portrait183, spr_Portrait184, spr_Portrait185,
    spr_Portrait186, spr_Portrait187, spr_Portrait188, spr_Portrait189, spr_Portrait190,
    spr_Portrait191, spr_Portrait192, spr_Portrait193, spr_Portrait194, spr_Portrait195,
    spr_Portrait196, spr_Portrait197, spr_Portrait198, spr_Portrait199};

}  // namespace

Portrait portrait_numbered(int number) {
    for (const Sitter& sitter : sitters) {
        if (number < sitter.first || number > sitter.last) continue;
        const int picture = number - first_picture;
        // Some speakers lie outside the picture table: 164 gives -2 and 201 gives 35, past the
        // last index, 33.
        const bool is_drawn = picture >= 0 && picture < std::ssize(pictures);
        return {sitter.speaker, is_drawn ? pictures.at(picture) : Sprite(), sitter.place};
    }
    // Reached by numbers in no range, such as 0, 168 or 200.
    return {};
}

}  // namespace vexmoor
