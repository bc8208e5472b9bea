/*
 * Holds the fixed tables behind the shop's menus. The cursor's row is the index into the wares and
 * the topics, so their order here is the order on screen, and each needs four entries because Exit
 * takes row 4. A topic's titles are asked in sequence, each with the number of the text that
 * answers it.
 */
#pragma once

// What the spider sells, and what he will talk about.

#include <array>
#include <span>

#include "items/items.h"

namespace vexmoor {

struct Ware {
    std::string_view name;
    int price;
    std::string_view description;
};

inline constexpr std::string_view spider_donation = "Spider Donation";  // no item: nothing to carry

inline constexpr std::array<Ware, 4> shop_wares{{
    {spider_crossiant, 10, "Heals 8HP\nFresh from \nthe caves."},
    {grape_juice_box, 20, "Heals 10HP\nEat before\ndrinking."},
    {ripped_tie, 10, "Armor: 2DF\nSomehow more \nprotective."},
    {spider_donation, 10, "Not required\nbut \nappreciated."},
}};

struct TopicTitle {
    std::string_view text;
    Pointer answer;
};

// Each of these arrays needs at least one title, since the list draws title 0 before anything has
// been asked.
inline constexpr std::array<TopicTitle, 4> about_the_place{{{"What is this place?", 8},
                                                            {"Why set a shop up here?", 8.1},
                                                            {"Spider kingdom", 8.2},
                                                            {"The Queen", 8.3}}};
inline constexpr std::array<TopicTitle, 1> about_the_keeper{{{"Who are you?", 9}}};
inline constexpr std::array<TopicTitle, 2> about_the_wares{
    {{"What are you selling?", 10}, {"Where are they from?", 11}}};
inline constexpr std::array<TopicTitle, 1> about_the_hat{{{"What's with the top hat?", 14}}};

// Asking about a topic brings up its next title.
inline constexpr std::array<std::span<const TopicTitle>, 4> shop_topics{
    about_the_place, about_the_keeper, about_the_wares, about_the_hat};

}  // namespace vexmoor
