/*
 * Feeds hand-made SDL events through touchOf and checks the phase and pixel that come out. The
 * mouse events give their place in points and the finger events as a share of the window, yet both
 * mean pixel (200, 100): 100 times 800/400, or 0.25 times 800.
 */
#include "engine/sdl/input.h"

#include "tests/support/rig.h"

using namespace engine;

namespace {

/// On a screen with two pixels to the point.
std::optional<sdl::PointerEvent> touchOf(const SDL_Event& event) {
    return sdl::toPointerEvent(event, {400, 200}, {800, 400});
}

// The second argument fills SDL's which field and the third its button field. The state stays
// SDL_PRESSED even for a lift, so the phase has to come from the type.
SDL_Event button(Uint32 type, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
    return {.button = {type, 0, 0, mouse, which, SDL_PRESSED, 1, 0, 100, 50}};
}

SDL_Event finger(Uint32 type, SDL_TouchID device = 1) {
    return {.tfinger = {type, 0, device, 7, 0.25F, 0.25F, 0, 0, 1, 0}};
}

TEST(Input, EachPressMoveAndLiftIsOneTouchAtThePixelUnderIt) {
    const SDL_Event motion{.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 100, 50, 1, 1}};
    for (const auto& [event, phase] : {std::pair{button(SDL_MOUSEBUTTONDOWN), Phase::began},
                                       {motion, Phase::moved},
                                       {button(SDL_MOUSEBUTTONUP), Phase::ended},
                                       {finger(SDL_FINGERDOWN), Phase::began},
                                       {finger(SDL_FINGERMOTION), Phase::moved},
                                       {finger(SDL_FINGERUP), Phase::ended}}) {
        SCOPED_TRACE(event.type);
        const auto touch = touchOf(event);
        ASSERT_TRUE(touch);
        EXPECT_EQ(touch->phase, phase);
        EXPECT_EQ(touch->pixel, (Point{200, 100}));
    }
    // SDL can repeat a finger as a mouse event and a mouse as a finger event, marked with these
    // ids. Taking both would make two touches of one press.
    EXPECT_FALSE(touchOf(button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(touchOf(finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(touchOf(button(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT)));
}

} // namespace
