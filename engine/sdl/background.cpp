#include "engine/sdl/background.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::sdl {

void keepHeapsSmall() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20); // NOLINT(concurrency-mt-unsafe): before the decoders start
#endif
}

} // namespace engine::sdl
