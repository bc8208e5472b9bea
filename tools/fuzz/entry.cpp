/*
 * Hands each input from libFuzzer to try_input without copying it.
 */
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexmoor::try_input({reinterpret_cast<const char*>(data), size});
    return 0;
}
