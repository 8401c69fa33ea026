#include "engine/sdl/input.h"

#include "tests/support/rig.h"

using namespace engine;

namespace {

/// Where the event lands on a screen with two pixels to the point.
std::optional<Point> pixelOf(const SDL_Event& event) {
    const auto pointer = sdl::toPointerEvent(event, {400, 200}, {800, 400});
    return pointer ? std::optional(pointer->pixel) : std::nullopt;
}

SDL_Event click(Uint32 mouse, Uint8 button) {
    return {.button = {SDL_MOUSEBUTTONDOWN, 0, 0, mouse, button, SDL_PRESSED, 1, 0, 100, 50}};
}

SDL_Event press(SDL_TouchID device) {
    return {.tfinger = {SDL_FINGERDOWN, 0, device, 7, 0.25F, 0.25F, 0, 0, 1, 0}};
}

TEST(Input, OnePressIsOneTouchAtThePixelUnderIt) {
    EXPECT_EQ(pixelOf(click(0, SDL_BUTTON_LEFT)), (Point{200, 100}));
    EXPECT_EQ(pixelOf(press(1)), (Point{200, 100}));
    EXPECT_FALSE(pixelOf(click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT)));
    EXPECT_FALSE(pixelOf(press(SDL_MOUSE_TOUCHID)));
    EXPECT_FALSE(pixelOf(click(0, SDL_BUTTON_RIGHT)));
}

} // namespace
