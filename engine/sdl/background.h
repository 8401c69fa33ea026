#pragma once

#include <SDL.h>

#include <future>

namespace engine::sdl {

/// Has large blocks go back to the system when they are freed. Otherwise the heap of each thread
/// keeps the room in which it has decoded a picture. To be called before any background work.
void keepHeapsSmall();

/// Runs `work` on a thread of its own. Destroying the future waits for it.
template <class Work> auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        const struct Cleanup {
            ~Cleanup() { SDL_TLSCleanup(); } // SDL does this only for threads of its own making
        } cleanup;
        return work();
    });
}

} // namespace engine::sdl
