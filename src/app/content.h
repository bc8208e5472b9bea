#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "core/script.h"

namespace vexmoor {

// The assets beside the running program, in a build folder or an installation.
std::string find_assets_folder();

// All that games share and never change. Throws FatalError if any of it is missing or malformed.
class Content {
public:
    explicit Content(const std::string& folder = find_assets_folder());

    // A game in its start room. The content must outlive it.
    std::unique_ptr<Game> make_game(Host host, Build build = build_version()) const;

    const Assets assets;
    const Script script;

private:
    Catalog catalog_;
    Links links_;
};

}  // namespace vexmoor
