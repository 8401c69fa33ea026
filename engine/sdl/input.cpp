/*
 * Brings SDL's mouse and finger events to one form: a helper for each kind filters and scales, and
 * the switch pairs the event type with a helper and a phase.
 */
#include "engine/sdl/input.h"

#include <limits>

namespace engine::sdl {
namespace {

// The lowest possible id, so that the mouse can share one type with SDL's finger ids.
constexpr FingerId mouse = std::numeric_limits<FingerId>::min();

} // namespace

std::optional<PointerEvent> toPointerEvent(const SDL_Event& event, Size points, Size pixels) {
    const auto fromMouse = [&](Phase phase, const auto& at) -> std::optional<PointerEvent> {
        if (at.which == SDL_TOUCH_MOUSEID) {
            return std::nullopt;
        }
        // The mouse comes in window points: x = 100 in a window 400 points and 800 pixels wide
        // gives pixel 200.
        return {{mouse,
                 phase,
                 {at.x * pixels.width / points.width, at.y * pixels.height / points.height}}};
    };
    const auto fromButton = [&](Phase phase) {
        return event.button.button == SDL_BUTTON_LEFT ? fromMouse(phase, event.button)
                                                      : std::nullopt;
    };
    const auto fromFinger = [&](Phase phase) -> std::optional<PointerEvent> {
        const SDL_TouchFingerEvent& at = event.tfinger;
        if (at.touchId == SDL_MOUSE_TOUCHID) {
            return std::nullopt;
        }
        // SDL gives a finger's place as a share of the window, from 0 to 1, so points play no
        // part.
        return {{at.fingerId, phase, {at.x * pixels.width, at.y * pixels.height}}};
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        return fromButton(Phase::began);
    case SDL_MOUSEMOTION:
        // Motion passes with or without a button held, so a move can come without a beginning.
        return fromMouse(Phase::moved, event.motion);
    case SDL_MOUSEBUTTONUP:
        return fromButton(Phase::ended);
    case SDL_FINGERDOWN:
        return fromFinger(Phase::began);
    case SDL_FINGERMOTION:
        return fromFinger(Phase::moved);
    case SDL_FINGERUP:
        return fromFinger(Phase::ended);
    default:
        return std::nullopt;
    }
}

} // namespace engine::sdl
