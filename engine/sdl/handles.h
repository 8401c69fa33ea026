#pragma once

#include "engine/pinned.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

template <auto release> struct Releaser {
    template <class Handle> void operator()(Handle* handle) const { release(handle); }
};

/// The one owner of a C handle.
template <class Handle, auto release> using Owned = std::unique_ptr<Handle, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Keeps one of SDL's services running.
class Service : Pinned {
public:
    explicit Service(Uint32 flag) : flag(flag), started(SDL_InitSubSystem(flag) == 0) {}
    ~Service() {
        if (started) {
            SDL_QuitSubSystem(flag);
        }
    }

    bool running() const { return started; }

private:
    Uint32 flag;
    bool started;
};

/// A stream over `bytes`, which must outlast it, for a function that closes the stream.
inline SDL_RWops* streamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
SDL_RWops* streamOver(const std::string&&) = delete;

} // namespace engine::sdl
