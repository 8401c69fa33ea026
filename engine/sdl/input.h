#pragma once

#include "engine/touch_router.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {

struct PointerEvent {
    FingerId finger;
    Phase phase;
    Point pixel;
};

/// The touch that a finger or the left mouse button makes in a window of the given size. SDL
/// repeats each finger as a mouse and may repeat the mouse as a finger; those echoes give nothing.
std::optional<PointerEvent> toPointerEvent(const SDL_Event& event, Size points, Size pixels);

} // namespace engine::sdl
