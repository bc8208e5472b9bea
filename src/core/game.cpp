/*
 * Builds a running game on top of the engine. The script is held by reference, so it must outlive
 * the game.
 */
#include "core/game.h"

#include "assets/fonts.h"

namespace vexmoor {

Game::Game(const Assets& shared_assets, const Script& shared_script, Catalog catalog, Links wiring,
           Host host, Build version)
    : Engine(shared_assets, std::move(catalog), std::move(host), fnt_Main),
      script(shared_script),
      links(wiring),
      build(version) {
    // Started in the body, when all the members, flags and states included, have been constructed.
    world.start();
}

}  // namespace vexmoor
