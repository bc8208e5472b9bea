// The bytes as a save file, and as the JSON behind a valid hash.

#include <cmath>

#include "core/stored_flags.h"
#include "fuzz.h"

namespace vexmoor {

namespace {

constexpr std::string_view key = "any key will do";

void use(const Lockbox::Opened& opened) {
    const auto* store = std::get_if<Lockbox>(&opened);
    if (store == nullptr) return;
    const Flags flag = stored_flags(*store);
    for (int entry = 0; entry < Flags::size; ++entry) {
        require(std::abs(flag[NumberFlag{entry}]) <= largest_stored_number);
    }

    // Whatever loads is the same after it has been written back.
    platform::Random random(1);
    const std::string file = store->file_bytes(key, random);
    if (file.size() > longest_lockbox) return;
    const Lockbox again = std::get<Lockbox>(Lockbox::load(file, key));
    require(store->is_whole() ? again == *store : stored_flags(again) == flag);
}

}  // namespace

void try_input(std::string_view bytes) {
    use(Lockbox::load(bytes, key));
    use(Lockbox::decode(bytes));
}

}  // namespace vexmoor
