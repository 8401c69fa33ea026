#include "engine/sdl/event_loop.h"

#include "engine/sdl/input.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

/// Of a longer delay, the rest does not count as time: after loading or a suspension, a fade is
/// still seen and the notes of a strum still come one by one.
constexpr Millis longestStall{50};

/// Making pictures anew is too slow to do at each step of dragging the window's edge.
constexpr Millis resizeSettleTime{200};

/// Waits for an event, or without one until `timeout` is over.
bool await(SDL_Event& event, std::optional<Millis> timeout) {
    const double milliseconds = timeout ? std::clamp(std::ceil(timeout->count()), 0.0, 1e6) : -1;
    return SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0;
}

} // namespace

EventLoop::EventLoop(Engine& engine, Window& window, Speaker& speaker, double framesPerSecond)
    : engine(engine), window(window), speaker(speaker), framePeriod(1000 / framesPerSecond) {}

void EventLoop::run() {
    epoch = std::chrono::steady_clock::now() - engine.clock.now();
    while (true) {
        const std::optional<Millis> wake = nextWake();
        SDL_Event event;
        bool hasEvent = await(event, wake ? std::optional(*wake - now()) : std::nullopt);
        catchUp(wake.value_or(now()));
        for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0) {
            if (!handle(event)) {
                return;
            }
            catchUp(engine.clock.now());
        }
        mayHaveChanged = true;
        if (const Millis moment = now(); moment >= nextFrame() && moment < nextTimer()) {
            drawIfChanged();
        }
    }
}

Millis EventLoop::now() const { return std::chrono::steady_clock::now() - epoch; }

void EventLoop::catchUp(Millis expected) {
    const Millis stall = now() - std::max(expected, engine.clock.now());
    epoch += std::max(stall - longestStall, Millis{0});
    engine.advanceTo(now());
}

std::optional<Millis> EventLoop::nextWake() const {
    if (!mayHaveChanged && !engine.clock.isTweening()) {
        return engine.clock.nextTimer();
    }
    return std::min(nextFrame(), nextTimer());
}

Millis EventLoop::nextTimer() const { return engine.clock.nextTimer().value_or(Millis::max()); }

/// A frame that would make a timer late waits for it: the ear is more exact than the eye.
Millis EventLoop::nextFrame() const {
    const Millis timer = nextTimer();
    const bool inTheWay = std::max(frameDue, now()) + frameCost > timer;
    return inTheWay ? std::max(frameDue, timer) : frameDue;
}

bool EventLoop::handle(const SDL_Event& event) {
    if (const auto pointer = toPointerEvent(event, window.points(), engine.viewport().pixels)) {
        engine.touch(pointer->finger, pointer->phase, pointer->pixel);
    } else if (event.type == SDL_WINDOWEVENT) {
        handle(event.window);
    } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
        repaintAfresh();
    } else if (event.type == SDL_AUDIODEVICEREMOVED) {
        speaker.checkDevice();
    }
    return event.type != SDL_QUIT;
}

void EventLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        engine.touches.cancel();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        followWindowSize();
        shown.reset();
        break;
    default:
        break;
    }
}

void EventLoop::followWindowSize() {
    if (window.pixels() != engine.viewport().pixels) {
        engine.resize(window.pixels());
        engine.clock.after(resizing.emplace(), resizeSettleTime, [this] { repaintAfresh(); });
    }
}

void EventLoop::repaintAfresh() {
    window.forgetTextures();
    shown.reset();
}

void EventLoop::drawIfChanged() {
    mayHaveChanged = false;
    Frame frame = engine.frame();
    const Millis start = now();
    if (frame == shown && !engine.clock.isTweening()) {
        return;
    }
    // Frames keep their beat, unless one has been missed.
    frameDue = (start - frameDue < framePeriod ? frameDue : start) + framePeriod;
    if (frame != shown) {
        window.show(frame, engine.viewport());
        shown = std::move(frame);
        frameCost = std::min(now() - start, framePeriod);
    }
}

} // namespace engine::sdl
