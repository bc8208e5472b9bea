#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vexmoor {

// The name of one entry of the flag table. Adding to it steps along a run: flag_item1 + slot.
template <class Value>
struct Flag {
    int index = 0;

    constexpr Flag operator+(int offset) const { return {index + offset}; }
    bool operator==(const Flag&) const = default;
};
using NumberFlag = Flag<double>;
using TextFlag = Flag<std::string>;

// The whole saved state of a game. Story entries move in steps such as 1.1 and 5.9, which are
// always assigned and compared as the same literal.
class Flags {
public:
    static constexpr int size = 93;
    static constexpr bool holds_text(int index) {
        return index == 0 || index == 3 || (index >= 19 && index <= 28);
    }

    double& operator[](NumberFlag flag) { return numbers_.at(flag.index); }
    double operator[](NumberFlag flag) const { return numbers_.at(flag.index); }
    std::string& operator[](TextFlag flag) { return texts_.at(flag.index); }
    const std::string& operator[](TextFlag flag) const { return texts_.at(flag.index); }

    // Any entry by its number, as text. Setting fails for a number entry if the text is no number.
    std::string spelled(int index) const;
    bool set_spelled(int index, std::string_view text);

    bool operator==(const Flags&) const = default;

private:
    std::array<double, size> numbers_{};
    std::array<std::string, size> texts_;
};

// Gives every entry but the name its new-game value.
void setvars(Flags& flag);

std::string play_time(const Flags& flag);  // as the menus show it: "12:05"

inline constexpr TextFlag flag_name{0};  // kept in the game's ini file, not in the store
inline constexpr NumberFlag flag_save_x{1};
inline constexpr NumberFlag flag_save_y{2};
// Never changes; the store holds the saved room's name here.
inline constexpr TextFlag flag_save_room_name{3};
inline constexpr NumberFlag flag_lv{4};
inline constexpr NumberFlag flag_room{5};          // the number of the room entered last
inline constexpr NumberFlag flag_flower_intro{6};  // the opening scenes, 0 to 4
inline constexpr NumberFlag flag_flower_alive{7};
inline constexpr NumberFlag flag_inv_frames{8};  // invincibility after a hit
inline constexpr NumberFlag flag_exp{9};         // gathered since the last level
inline constexpr NumberFlag flag_hp{10};
inline constexpr NumberFlag flag_ruins02_plates{11};  // 6 solves the room
inline constexpr NumberFlag flag_ruins02_step{12};    // 1, 1.1, 2, 3, 3.1, 4, 5, 5.9, 6, 10, 11
inline constexpr NumberFlag flag_gate{13};            // 0 untouched, 1 closed, 2 open
inline constexpr NumberFlag flag_sweater_worn{14};
inline constexpr NumberFlag flag_infirmary_step{15};  // 1 walk-in text, 2 scene, 3 done
// -1 killed, 1 spared, -2 fled; +10 once discussed.
inline constexpr NumberFlag flag_first_battle{16};
inline constexpr NumberFlag flag_gold{17};
inline constexpr NumberFlag flag_maxhp{18};  // without the bonus
inline constexpr TextFlag flag_item1{19};    // eight slots, kept packed
inline constexpr TextFlag flag_item8{26};
inline constexpr TextFlag flag_weapon{27};
inline constexpr TextFlag flag_armor{28};
inline constexpr NumberFlag flag_weapon_at{29};
inline constexpr NumberFlag flag_armor_df{30};
inline constexpr NumberFlag flag_ruins07_step{31};  // 1 first press, 2 done
inline constexpr NumberFlag flag_butter_knife_taken{32};
inline constexpr NumberFlag flag_table_gassed{33};
inline constexpr NumberFlag flag_tree_step{34};  // 2.5 and 2.9 while it runs, 3 done
inline constexpr NumberFlag flag_flittern_met{35};
inline constexpr NumberFlag flag_ruins09_optional{36};
inline constexpr NumberFlag flag_doorway_passes{37};
inline constexpr NumberFlag flag_ghost_step{38};  // 1 to 5
inline constexpr NumberFlag flag_time_minutes{39};
inline constexpr NumberFlag flag_time_tens{40};  // tens of seconds
inline constexpr NumberFlag flag_time_seconds{41};
inline constexpr NumberFlag flag_leaves_taken{42};
inline constexpr NumberFlag flag_sweater_taken{43};
inline constexpr NumberFlag flag_tie_bought{44};
inline constexpr NumberFlag flag_maxhp_bonus{45};
inline constexpr NumberFlag flag_ghost_taunted{46};
inline constexpr NumberFlag flag_cell{47};              // shows a third menu entry
inline constexpr NumberFlag flag_ruins08_5_plates{48};  // 5 solves the room
inline constexpr NumberFlag flag_ruins06_5_step{49};  // scene steps and switch presses, interleaved
inline constexpr NumberFlag flag_kills{50};
inline constexpr NumberFlag flag_ruins10_scene{51};
inline constexpr NumberFlag flag_ruins06_5_blocker{52};
inline constexpr NumberFlag flag_ruins06_5_done{53};
inline constexpr NumberFlag flag_spikewall_lowered{54};
inline constexpr NumberFlag flag_wallspike_target{55};
inline constexpr NumberFlag flag_darkness{56};
inline constexpr NumberFlag flag_bag_text1{57};  // each bag's pointer; -1000 for none yet
inline constexpr NumberFlag flag_bag_text12{68};
inline constexpr NumberFlag flag_bag_text_used1{69};  // that text has been given to a bag
inline constexpr NumberFlag flag_bag_text_used12{80};
inline constexpr NumberFlag flag_faceless_flower_seen{81};
inline constexpr NumberFlag flag_encounter_area{82};
inline constexpr NumberFlag flag_kills_area0{83};
inline constexpr NumberFlag flag_kills_area1{84};
inline constexpr NumberFlag flag_kills_area2{85};
inline constexpr NumberFlag flag_kills_area3{86};
inline constexpr NumberFlag flag_area_cleared{87};  // the twentieth kill
// The player's place on the screen at the last save.
inline constexpr NumberFlag flag_save_heart_x{88};
inline constexpr NumberFlag flag_save_heart_y{89};
inline constexpr NumberFlag flag_dummy_rating{90};  // 0 to 3; -1 before, 100 once discussed
inline constexpr NumberFlag flag_ruins9_5_plate{91};
inline constexpr NumberFlag flag_flowerless_tree_done{92};

inline constexpr int inventory_slots = 8;
inline constexpr int sleeping_bags = 12;
inline constexpr double no_bag_text = -1000;

}  // namespace vexmoor
