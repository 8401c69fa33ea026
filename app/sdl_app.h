/*
 * Builds the window, the speaker, the app and the event loop as one object. Members are
 * initialised in the order of their declaration, and each of the last two takes references to
 * earlier ones, so that order has to stay.
 */
#pragma once

#include "app/app.h"
#include "app/config.h"
#include "engine/sdl/event_loop.h"
#include "engine/sdl/speaker.h"

namespace app {

// The window opens at half the landscape area, 1218 by 562.5.
inline engine::sdl::WindowSettings windowSettings() {
    return {.title = config::title,
            .size = {config::landscape.width / 2, config::landscape.height / 2},
            .paint = {.backdrop = config::backdrop,
                      .fallbackFonts = {engine::systemFont, "osaka-re.ttf"},
                      .doubledFromScale = config::doubledFromScale}};
}

/// The app in a real window, with real sound.
struct SdlApp {
    SdlApp(const engine::Files& files, engine::Console console)
        : window(files, console, windowSettings()), speaker(files, console),
          app({window, speaker, files, console}, {config::landscape, window.pixels()}) {}

    engine::sdl::Window window;
    engine::sdl::Speaker speaker;
    App app;
    engine::sdl::EventLoop loop{app.engine, window, speaker, config::framesPerSecond};
};

} // namespace app
