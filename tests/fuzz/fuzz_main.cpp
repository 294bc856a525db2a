// libFuzzer driver of one fuzz body, chosen at build time (VOLPE_FUZZ_BODY).

#include "fuzz/fuzz_bodies.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = volpe::fuzz::VOLPE_FUZZ_BODY(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
