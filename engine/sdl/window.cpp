/*
 * Opens an SDL window with a renderer and leaves the drawing in it to a painter. Construction goes
 * from hints through video, window and renderer to the painter, and throws if the display, the
 * window or the renderer cannot be had. Sizes come in two units, window points and renderer
 * pixels.
 */
#include "engine/sdl/window.h"

#include "engine/sdl/quiet_probe.h"

#include <stdexcept>
#include <string_view>

namespace engine::sdl {
namespace {

void setHints() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Lacking a display, SDL falls back on a driver that shows nothing.
bool fellBackOnNoDisplay() {
    // Video has to be running here, as the driver's name is null before that and a `string_view`
    // cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the hint was asked for, so it does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

} // namespace

Window::Window(const Files& files, Console console, const WindowSettings& settings) {
    setHints();
    const QuietProbe quiet;
    if (!video.emplace(SDL_INIT_VIDEO).running() || fellBackOnNoDisplay()) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, static_cast<int>(settings.size.width),
                                  static_cast<int>(settings.size.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // No vertical sync: waiting for the display would hold up touches and timed notes.
    renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    if (!renderer) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    painter.emplace(*renderer, files, console, settings.paint);
}

void Window::hideStatusBar() {
    // Only phones have one, and there a full-screen window hides it.
    const std::string_view platform = SDL_GetPlatform();
    if (platform == "Android" || platform == "iOS") {
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

Size Window::points() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    // On a screen of double density, a window of 800 by 600 points can give 1600 by 1200 here.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::show(const Frame& frame, const Viewport& viewport) {
    painter->paint(frame, viewport);
    // SDL leaves the back buffer undefined after this, so the next frame has to be painted in
    // full.
    SDL_RenderPresent(renderer.get());
}

} // namespace engine::sdl
