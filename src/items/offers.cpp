/*
 * Asks the player about a ware for sale or a leaf to take, and acts on the answer in a callback
 * given to the question box. Gold and leaf counts change only after add_item has found room; when
 * it finds none, it opens the inventory-full text itself.
 */
#include "items/offers.h"

#include "dialogue/question_box.h"
#include "dialogue/textbox.h"
#include "items/items.h"

namespace vexmoor {

namespace {

struct Sale {
    std::string_view ware;
    int price;
    Pointer question;
    Pointer thanks;
};
constexpr std::array<Sale, 3> bake_sale{{
    {spider_crossiant, 10, 24.7, 25.1},
    {ripped_tie, 20, 24.8, 25.2},
    {grape_juice_box, 10, 24.9, 25.3},
}};
constexpr Pointer text_too_little_gold = -3;

struct LeafTexts {
    Pointer taken;
    Pointer left;
};
constexpr Pointer leaf_question = 27.1;
constexpr std::array<LeafTexts, leaves_on_plant> leaf_texts{
    {{27.2, 27.3}, {27.5, 27.6}, {27.8, 27.9}, {28.1, 28.2}, {28.4, 28.5}}};

void buy(Game& game, const Sale& sale) {
    // Having exactly the price is enough: 10 gold buys a ware at 10 and leaves 0. Gold is tested
    // first, so a player who cannot pay is never given the ware.
    if (game.flag[flag_gold] < sale.price) {
        dialogexec(game, text_too_little_gold);
    } else if (add_item(game, sale.ware)) {
        game.flag[flag_gold] -= sale.price;
        game.temple.boughtitem = true;
        if (sale.ware == ripped_tie) game.flag[flag_tie_bought] = 1;
        dialogexec(game, sale.thanks);
    }
}

void offer_ware(Game& game, const Sale& sale) {
    game.world.spawn<QuestionBox>({}, sale.question, [sale](Game& asked, Answer answer) {
        if (answer == Answer::yes) buy(asked, sale);
    });
}

void offer_leaf(Game& game) {
    const double taken = game.flag[flag_leaves_taken];
    // The texts are indexed by the leaves already taken: after two, the pair is 27.8 and 27.9.
    // Once all are taken no question opens.
    if (taken < 0 || taken >= leaves_on_plant) return;
    const LeafTexts texts = leaf_texts.at(static_cast<int>(taken));
    // The texts are captured by value, since the local is gone once this function returns.
    game.world.spawn<QuestionBox>({}, leaf_question, [texts](Game& asked, Answer answer) {
        if (answer == Answer::no) {
            dialogexec(asked, texts.left);
        } else if (add_item(asked, healthy_leaf)) {
            ++asked.flag[flag_leaves_taken];
            dialogexec(asked, texts.taken);
        }
    });
}

}  // namespace

void questionbox(Game& game, Offer offer) {
    if (offer == Offer::leaf) {
        offer_leaf(game);
    } else {
        // The offer's number is the index into bake_sale, so the table must follow the order of
        // the enum.
        offer_ware(game, bake_sale.at(static_cast<int>(offer)));
    }
}

}  // namespace vexmoor
