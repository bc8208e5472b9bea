/*
 * Finds the lines that a newly opened box will show. CharacterDialog reads the room, the dialogue
 * switches and the battle controller, runs one or more of the table functions above it and lays
 * their results over one another. A table function turns the box's pointer into lines from the
 * script, in some cases with a variant chosen from the game's state. Loading also writes: it can
 * change the box's pointer, give a sleeping bag its text for good or clear the inventory switches,
 * so calling it twice may not give the same lines.
 */
#include "dialogue/tables.h"

#include "dialogue/textbox.h"

namespace vexmoor {

namespace {

constexpr std::string_view variant_if(bool condition, std::string_view variant) {
    return condition ? variant : Script::usual;
}

// A sleeping bag examined for the first time takes the first text that no other bag has, for good.
void deal_bag_text(Textbox& box) {
    // The place in this array is also the offset of the text's used flag, so 33.2 is marked at
    // flag_bag_text_used1 + 2. Reordering the texts would detach them from their marks.
    constexpr std::array<Pointer, sleeping_bags> texts{33,   33.1, 33.2, 33.3, 33.4, 33.5,
                                                       33.6, 33.7, 33.8, 33.9, 34,   34.1};
    Flags& flag = box.game().flag;
    // The body fills the bag's own entry, which ends the loop after one text has been dealt.
    for (int text = 0; text < sleeping_bags && flag[box.extravar] == no_bag_text; ++text) {
        if (flag[flag_bag_text_used1 + text] != 0) continue;
        box.pointer = texts.at(text);
        flag[box.extravar] = box.pointer.value();
        flag[flag_bag_text_used1 + text] = 1;
    }
}

Lines DialogPointer(Textbox& box) {
    // This has to come before the lookup, which uses the pointer that it may replace.
    if (box.pointer == no_bag_text) deal_bag_text(box);
    const Flags& flag = box.game().flag;
    // The flower decides the variant except for pointers 17 and 39, whose own flags replace that
    // choice even when they give the usual text.
    std::string_view variant = variant_if(flag[flag_flower_alive] == 0, "flower_dead");
    if (box.pointer == 17) variant = variant_if(flag[flag_flittern_met] == 1, "met");
    if (box.pointer == 39) variant = variant_if(flag[flag_ghost_taunted] == 1, "taunted");
    return box.game().script.lines("main", box.pointer, variant);
}

Lines DialogPointer_Save(const Textbox& box) {
    if (box.game().flag[flag_area_cleared] == 1) return {{"[b:0]* Determination."}};
    return box.game().script.lines("save", box.pointer);
}

Lines DialogPointer_GameOver(Textbox& box) {
    // The choice is written back, so the box's pointer names the text that was really picked.
    if (box.pointer == 0) box.pointer = box.game().random.choose({0.0, 0.1});
    return box.game().script.lines("gameover", box.pointer);
}

Lines DialogPointer_Shop(const Textbox& box) {
    const std::string& bought = box.game().shop.item_latestpurchase;
    Lines lines =
        box.game().script.lines("shop", box.pointer, variant_if(bought.empty(), "nameless"));
    fill_in(lines, "item", bought);
    return lines;
}

Lines DialogPointer_Inventory(const Textbox& box) {
    Game& game = box.game();
    const bool at_full_hp = game.flag[flag_hp] == game.flag[flag_maxhp];
    // An unknown pointer is caught here and gives an error line, which has the same voice mark to
    // fill in as the others.
    Lines lines = game.script.tables().at("inventory").contains(box.pointer)
                      ? game.script.lines("inventory", box.pointer, variant_if(at_full_hp, "full"))
                      : Lines{{"{voice}* Error Setting Pointer."}};
    fill_in(lines, "voice", game.room() == rm_Battle ? "[b:1]" : "[b:0]");
    fill_in(lines, "item", box.item);
    // Both switches serve one message and are cleared here, or the next box would show an item's
    // message too.
    game.dialogue.inventory = false;
    game.dialogue.requireinventory = false;
    return lines;
}

Lines DialogPointer_Executable(const Textbox& box) {
    return box.game().script.lines("scripted", box.pointer);
}

}  // namespace

Lines CharacterDialog(Textbox& box) {
    if (box.executable) return DialogPointer_Executable(box);

    const Room room = box.game().room();
    const DialogueState switches = box.game().dialogue;
    auto* battle = box.game().world.find<BattleGate>();
    const bool battle_item = battle != nullptr && battle->shows_item_text();

    // Several tables may run, each writing over the first lines of the one before.
    Lines dialog;
    const auto write = [&](const Lines& lines) {
        // The result never shrinks: one line written over three replaces the first and leaves the
        // second and third.
        dialog.resize(std::max(dialog.size(), lines.size()));
        std::ranges::copy(lines, dialog.begin());
    };
    if (room == rm_Shop) {
        write(DialogPointer_Shop(box));
    } else if (!switches.savemenu && !switches.inventory && !battle_item) {
        if (battle != nullptr) {
            write(battle->DialogPointer_Battle(box.pointer));
        } else {
            write(room == rm_Gameover ? DialogPointer_GameOver(box) : DialogPointer(box));
        }
    }
    if (switches.savemenu && room != rm_Intro) write(DialogPointer_Save(box));
    // requireinventory does not hold back the room's or the battle's table above, so with that
    // switch alone the item's message is laid over the start of their lines.
    if (switches.inventory || switches.requireinventory || battle_item) {
        write(DialogPointer_Inventory(box));
    }
    return dialog;
}

}  // namespace vexmoor
