/*
 * Plays one seeded game frame by frame and tells how it went. In each frame either the bot or a
 * spell of random keys sets the input, the game runs once, and the result is then updated and
 * checked. Anything wrong is thrown as an exception, which ends the game at once and becomes the
 * fault in the result.
 */
#include "soak/soak.h"

#include "bot/bot.h"
#include "harness/play.h"
#include "platform/error.h"

namespace vexmoor {

namespace {

// Once a game has had this many spells, the bot plays on undisturbed.
constexpr int most_takeovers = 150;
constexpr long frames_allowed = 1'500'000;
constexpr long frames_allowed_in_one_room = 40'000;

// Someone who has never held a keyboard. Each spell has its own habits.
class Monkey {
public:
    // The members are drawn in the order of their declaration, so reordering the fields changes
    // what a seed plays.
    explicit Monkey(Random& random)
        : random_(random),
          frames_(random.choose({20, 60, 200, 600})),
          turns_in_(random.choose({3, 15, 60})),
          mashes_in_(random.choose({2, 2, 6, 40})),
          heads_back_(random.one_in(3)) {}

    // Returns false on the spell's last frame, whose keys still count: with 20 frames, the
    // twentieth call does so. An arrow keeps its state until it is drawn again.
    bool set_keys(Input& input) {
        for (const Key arrow : {Key::left, Key::right, Key::up, Key::down}) {
            const bool favoured = heads_back_ && arrow == Key::left;
            // A redrawn arrow is pressed one time in three, but a favoured left two times in
            // three, as the comparison turns the draw round.
            if (random_.one_in(turns_in_)) input.set_key(arrow, random_.one_in(3) != favoured);
        }
        for (const Key key : {Key::z, Key::x}) input.set_key(key, random_.one_in(mashes_in_));
        for (const Key key : {Key::enter, Key::shift, Key::c}) {
            input.set_key(key, random_.one_in(mashes_in_ * 6));
        }
        return --frames_ > 0;
    }

private:
    Random& random_;
    int frames_;
    int turns_in_;
    int mashes_in_;
    bool heads_back_;
};

// Counts the frames in which nothing that a player would notice has changed.
class Stillness {
public:
    int after_frame(const Play& play) {
        const IvrelMain* player = find_player(play.game());
        const auto* battle = play.world().find<BattleHandler>();
        // Without a player, a text or a battle a fixed value takes its place, so that one
        // appearing or going normally counts as a change.
        const Look look{play.world().rooms_entered(),
                        player != nullptr ? player->position() : Point{},
                        play.text() != nullptr ? play.text()->textloc() : -1,
                        battle != nullptr ? battle->turn.attackcount : -1};
        frames_ = look == last_ ? frames_ + 1 : 0;
        last_ = look;
        return frames_;
    }

private:
    using Look = std::tuple<long, Point, double, int>;

    Look last_;
    int frames_ = 0;
};

// Folds the keys that the game saw in its last frame into the digest, as FNV-1a does a byte.
std::uint64_t with_keys(std::uint64_t digest, const Input& input) {
    // One bit for each key, so there is room for 64.
    std::uint64_t held = 0;
    for (int key = 0; key < key_count; ++key) {
        if (input.held(static_cast<Key>(key))) held |= std::uint64_t{1} << key;
    }
    return (digest ^ held) * 0x100000001b3;
}

void check(const Play& play, long frames_in_room, int frames_still) {
    const Game& game = play.game();
    if (frames_in_room > frames_allowed_in_one_room) throw FatalError("stuck");
    if (frames_still > 3000) throw FatalError("frozen");
    if (!play.warnings().empty()) throw FatalError(play.warnings().front());
    if (play.text() != nullptr && play.text()->typing.line().text.ends_with(U"Setting Pointer.")) {
        throw FatalError("no such text");
    }
    const IvrelMain* player = find_player(game);
    // The position is judged only while the player can walk; cutscenes, room changes and battles
    // may put it elsewhere.
    const bool walks = player != nullptr && player->move && !game.overworld.cutscene &&
                       !game.overworld.roomswitch && game.room() != rm_Battle;
    if (walks && !grown(Box::of(game.world.room_size()), 30).contains(player->position())) {
        throw FatalError("out of the map");
    }
}

void play_through(Play& play, Random& random, SoakResult& result) {
    Game& game = play.game();
    Plan plan = random.one_in(2) ? Plan::gentle() : Plan::cruel();
    if (random.one_in(3)) plan.fights = !plan.fights;
    Bot bot(game, plan);
    // The frames up to this room are neither counted nor checked, and no random keys fall in them.
    bot.play_until([&] { return game.room() == rm_RuinsIntro; });

    std::optional<Monkey> monkey;
    Stillness stillness;
    int still = 0;
    const int takes_over_in = random.choose({100, 400, 1500});
    for (long in_room = 0; !bot.finished(); ++result.frames, ++in_room) {
        if (result.frames > frames_allowed) throw FatalError("no end in sight");
        // Random keys must not come to the rescue of a game that has stopped.
        const bool may_take_over = !monkey && result.takeovers < most_takeovers && still < 100;
        if (may_take_over && random.one_in(takes_over_in)) {
            monkey.emplace(random);
            ++result.takeovers;
        }
        if (monkey) {
            bot.watch();
            if (!monkey->set_keys(game.input)) monkey.reset();
        } else {
            bot.set_keys();
        }
        // Kept from before the frame, since a change of room shows only by comparison.
        const Room room = game.room();
        game.run_frame();
        result.keys = with_keys(result.keys, game.input);
        if (game.room() != room) in_room = 0;
        if (game.room() != room && game.room() == rm_Gameover) ++result.deaths;
        result.ended_in_hidden_room = game.room() == rm__Me;
        if (result.ended_in_hidden_room) return;
        if (game.world.ended()) throw FatalError("the game has quit");
        still = stillness.after_frame(play);
        check(play, in_room, still);
    }
}

}  // namespace

SoakResult soak(std::uint64_t seed, const std::string& picture_file) {
    Play play({.seed = seed});
    // A generator of its own, seeded differently from the game's, so that drawing keys does not
    // use up the game's chances.
    Random random(~seed);
    SoakResult result;
    try {
        // The result is filled in place, so the counts up to a fault survive the exception.
        play_through(play, random, result);
    } catch (const std::exception& error) {
        result.fault = std::string(error.what()) + " " + whereabouts(play.game());
        if (!picture_file.empty()) save_png(play.shot(), picture_file);
    }
    return result;
}

}  // namespace vexmoor
