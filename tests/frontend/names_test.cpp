/*
 * Types names on the title menu's letter grid by moving a cursor, and checks the spelled result,
 * the names that are refused or rewritten, and those that restart or end the game. Some tests go
 * through the whole menu by keys, while others ask the name rule directly.
 */
#include <gtest/gtest.h>

#include "core/ini_files.h"
#include "core/script.h"
#include "frontend/menu/confirm_screen.h"
#include "frontend/menu/name_entry_screen.h"
#include "menu_play.h"

namespace vexmoor {
namespace {

TEST(NameEntry, TheKeysSpellWhatTheCursorPasses) {
    // Letters stand seven to a row, so Z is 3 rows down and 4 across (21 + 4 = 25), and the small
    // letters begin a new row. Columns missing from a short row are passed over: down from T lands
    // on f. A name holds six letters, and more are ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"<^z", "A"},
        {">>>>>>z>z<z", "GHG"},
        {"vvv>>>>z>z<z", "ZaZ"},
        {"vv>>>>>zvz^z>vz", "TfTg"},
        {"vvvzvz^z", "VaV"},
        {"vvvvvvvv^z", "v"},
        {"vvvvvvv>>v^z", "y"},
        {"vvvvvv>>>>>v^z", "u"},
        {"vvvvvvv>>>>>><^z", "y"},
        {"zzzzz>z>z", "AAAAAB"},
        {"xz>zx", "A"},
        {"zzzvvvvvvvvx>z", "A"},
        {"vvvvvvvv>>z", ""},
        {"z>zvvvvvvvv>>zzz", "ABA"},  // "No" keeps the name and puts the cursor on "A"
        {"zvvvvvvvvzz", ""},          // "Back" forgets it
    };
    for (const auto& [presses, name] : cases) {
        MenuPlay play;
        // Goes from the title to the name entry, with the cursor on "A".
        play.keys("z");
        play.keys(presses);
        ASSERT_TRUE(play.on<NameEntryScreen>()) << presses;
        EXPECT_EQ(play.world().find<NameEntryScreen>()->name(), name) << presses;
    }
}

TEST(SpecialNames, RefuseOrRewriteByWhetherTheNameIsNew) {
    struct Case {
        const char* name;
        bool namechosen;
        bool refused;
        const char* becomes;
    };
    const Play play;
    // Case is ignored when matching, but a name that is not rewritten comes back as typed. The
    // same name can fare differently once chosen: "no" is refused and "sprig" rewritten only while
    // new.
    for (const Case& one : {Case{"bReK", true, true, "bReK"},
                            {"TALLPIN", false, true, "TALLPIN"},
                            {"no", false, true, "no"},
                            {"no", true, false, "no"},
                            {"Nob", false, false, "Nob"},
                            {"", false, false, ""},
                            {"MOP", true, false, "Mopwyn"},
                            {"sprig", false, false, "Twigg"},
                            {"sprig", true, false, "sprig"}}) {
        const NameVerdict verdict = name_select(play.game().script, one.name, one.namechosen, 0);
        EXPECT_EQ(verdict.cancel, one.refused) << one.name;
        EXPECT_EQ(verdict.name, one.becomes);
    }
}

TEST(SpecialNames, EveryWrittenMessageCanBeReached) {
    const Play play;
    const Script& script = play.game().script;
    for (const auto& [name, messages] : script.tables().at("names").at(0)) {
        // The last argument selects among a name's messages, so counting through them has to bring
        // up each one in turn.
        for (int coin = 0; coin < std::ssize(messages); ++coin) {
            EXPECT_EQ(name_select(script, name, false, coin).message, messages.at(coin).text);
        }
    }
}

TEST(SpecialNames, ARefusalHoldsUntilAltAndHomeAreHeld) {
    MenuPlay play;
    play.enter_name("Brek");
    play.keys(">z");
    // The refusal sent the player back with the name kept, so "Done" can be chosen again without
    // retyping.
    ASSERT_TRUE(play.on<NameEntryScreen>());
    play.keys("vvvvvvvv>>z");
    play.hold(Key::alt);
    play.hold(Key::home);
    play.wait();
    // The cursor moves to the accepting answer while both keys are down; it stays there after Home
    // is released, and the name is stored as it was typed.
    play.keys(">");
    play.release(Key::home);
    play.wait();
    play.keys("z");
    EXPECT_EQ(stored_name(play.game(), ""), "Brek");
}

TEST(SpecialNames, CanRewriteTheStoredNameRestartOrQuit) {
    MenuPlay rewritten;
    rewritten.enter_name("wisp");
    rewritten.keys(">z");
    EXPECT_EQ(stored_name(rewritten.game(), ""), "Wispet");

    MenuPlay restarted;
    // This name and the next act straight from "Done", with no answer given on a confirming
    // screen.
    restarted.enter_name("Vantor");
    EXPECT_EQ(restarted.game().room(), rm_Disclaimer);

    MenuPlay ended;
    ended.enter_name("Kestle");
    EXPECT_TRUE(ended.world().ended());
}

}  // namespace
}  // namespace vexmoor
