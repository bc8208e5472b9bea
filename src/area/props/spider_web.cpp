/*
 * Opens a question menu when the player presses the key at the spider, and keeps the picture of
 * the tie in line with its flag.
 */
#include "area/props/spider_web.h"

#include "assets/sprites/figures.h"
#include "assets/sprites/props.h"
#include "core/keys.h"
#include "dialogue/talk_menu.h"
#include "dialogue/textbox.h"
#include "overworld/player.h"

namespace vexmoor {

void OverworldTempleSpiderShopSpider::create() {
    sprite = spr_TempleSpiderShopSpider;
    overworld_depth();
}

void OverworldTempleSpiderShopSpider::collide() {
    // An open text or menu blocks this, so a press meant for either cannot open a second menu.
    if (!CheckPress_Enter(input()) || text_is_open(game()) || world().any<TalkMenu>()) return;
    const auto* player = touching<IvrelMain>();
    if (player == nullptr || player->menu_is_open()) return;
    multi_dialog(game(),
                 {{{"About me.", 24.1},
                   {"Why am I #here?", 24.2},
                   {"About the #Temple.", 24.3},
                   {"About our #Queen.", 24.4}}},
                 24);
}

void OverworldTempleSpiderShopTie::create() {
    sprite = spr_OverworldTempleSpiderShopTie;
    overworld_depth();
}

void OverworldTempleSpiderShopTie::begin_step() {
    // Checked in every step, so the tie vanishes during the visit in which it is bought.
    if (flag(flag_tie_bought) == 1) sprite = spr_TempleSpiderShopCobweb;
}

}  // namespace vexmoor
