#pragma once

#include "engine/engine.h"
#include "engine/sdl/speaker.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

/// Runs the engine in real time. It sleeps until the next input, timer or frame, whichever comes
/// first, and draws only when the picture has changed.
class EventLoop {
public:
    EventLoop(Engine& engine, Window& window, Speaker& speaker, double framesPerSecond);

    /// Until the window is closed.
    void run();

private:
    Millis now() const;
    void catchUp(Millis expected);
    std::optional<Millis> nextWake() const;
    Millis nextTimer() const;
    Millis nextFrame() const;
    bool handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void followWindowSize();
    void repaintAfresh();
    void drawIfChanged();

    Engine& engine;
    Window& window;
    Speaker& speaker;
    Millis framePeriod;
    /// The engine's time is the real time since this moment, which each stall moves on.
    std::chrono::time_point<std::chrono::steady_clock, Millis> epoch;
    Millis frameDue{0};
    Millis frameCost{0};
    bool mayHaveChanged = true;
    /// Nothing when the window has lost what it showed.
    std::optional<Frame> shown;
    std::optional<Lifetime> resizing;
};

} // namespace engine::sdl
