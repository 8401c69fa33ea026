#pragma once

#include "engine/sdl/painter.h"

namespace engine::sdl {

struct WindowSettings {
    std::string title;
    /// In window points, which on a high-density screen are larger than pixels.
    Size size;
    PaintSettings paint;
};

class Window : public Screen {
public:
    /// Throws `std::runtime_error`, with a sentence for the user, if there is no display.
    Window(const Files& files, Console console, const WindowSettings& settings);

    Size measure(const TextLook& text) override { return painter->measure(text); }
    void prepare(const std::string& file, Size size, const Viewport& viewport) override {
        painter->prepare(file, size, viewport);
    }
    void hideStatusBar() override;

    Size points() const;
    Size pixels() const;

    void show(const Frame& frame, const Viewport& viewport);
    void forgetTextures() { painter->forgetTextures(); }

private:
    std::optional<Service> video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::optional<Painter> painter;
};

} // namespace engine::sdl
