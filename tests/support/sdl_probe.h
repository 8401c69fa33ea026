#pragma once

#include "engine/geometry.h"

#include <SDL.h>

#include <functional>
#include <span>

namespace support {

/// Watches the program's calls into SDL, which the linker leads through here. There is one probe at
/// a time; make it before the sound device is opened and keep it until that is closed.
struct SdlProbe {
    struct Hooks {
        /// On the sound thread, with each buffer that has been filled.
        std::function<void(std::span<const float>)> bufferFilled = [](std::span<const float>) {};
        /// While the sound thread is still locked out.
        std::function<void()> soundStarted = [] {};
        std::function<void(SDL_Renderer*)> aboutToPresent = [](SDL_Renderer*) {};
        std::function<void()> aboutToWait = [] {};
    };

    explicit SdlProbe(Hooks given);
    SdlProbe(const SdlProbe&) = delete;
    SdlProbe& operator=(const SdlProbe&) = delete;
    ~SdlProbe();

    Hooks hooks;
    /// What the program asked of the sound device.
    SDL_AudioSpec format{};
};

/// These post to SDL's event queue, from any thread.
void postMouse(Uint32 type, engine::Point pixel);
void postWindowEvent(SDL_WindowEventID what);
void post(SDL_EventType type);

} // namespace support
