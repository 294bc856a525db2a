#include "intake/batch_memory.h"

#include <cstdlib> // defines __GLIBC__ under the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace volpe {

void mantieni_memoria_liberata() {
#if defined(__GLIBC__)
    // Far above what one batch holds at a time (a few MB), so a free never shrinks the heap.
    constexpr int kSogliaRestituzione = 64 * 1024 * 1024;
    static const bool impostata = mallopt(M_TRIM_THRESHOLD, kSogliaRestituzione) == 1;
    (void)impostata;
#endif
}

} // namespace volpe
