#pragma once

#include <SDL.h>

#include <future>

namespace engine::sdl {

/// Runs `work` on a thread of its own. Destroying the future waits for it.
template <class Work> auto inBackground(Work work) {
    return std::async(std::launch::async, [work = std::move(work)] {
        auto result = work();
        SDL_TLSCleanup(); // SDL does this only for threads of its own making
        return result;
    });
}

} // namespace engine::sdl
