/*
 * Runs the real event loop on SDL's dummy drivers and counts, through a probe, how often it draws
 * and how often it sleeps. A test posts its events to SDL's queue first and then calls `run`,
 * which works through them until a timer posts the quit event. The fixture lets five seconds of
 * engine time and one run go by beforehand, so that drawing at start-up does not spoil the counts.
 */
#include "app/sdl_app.h"
#include "tests/support/rig.h"
#include "tests/support/sdl_probe.h"

#include <thread>

using namespace engine;
using namespace support;

namespace {

/// The whole app on SDL's drivers that need no devices.
struct Loop : testing::Test, TestConsole {
    Loop() {
        // The drivers must be chosen before the app exists, because SDL looks at these variables
        // when it starts up.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        real.emplace(files, console());
        engine().advanceTo(Millis(5000));
        run();
    }

    Engine& engine() { return real->app.engine; }

    /// Runs the loop for a moment of the engine's time, and gives the number of frames drawn.
    int run(Millis time = Millis(150)) {
        frames = 0;
        waits = 0;
        // The loop returns only on a quit event, so without this timer the test would hang.
        engine().clock.after(lifetime, time, [] { post(SDL_QUIT); });
        real->loop.run();
        return frames;
    }

    int frames = 0;
    int waits = 0;
    SdlProbe probe{{.aboutToPresent = [this](SDL_Renderer*) { ++frames; },
                    .aboutToWait = [this] { ++waits; }}};
    TestFiles files;
    Lifetime lifetime;
    // Optional, so that the constructor can set the environment first. Declared last, so that it
    // is destroyed before the probe, files and lifetime it was used with.
    std::optional<app::SdlApp> real;
};

TEST_F(Loop, DrawsNothingAtRestAndOnceWhenTheWindowHasLostItsPicture) {
    EXPECT_EQ(run(), 0);
    EXPECT_LT(waits, 10) << "it sleeps";
    postWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(run(), 1);
    post(SDL_RENDER_DEVICE_RESET);
    EXPECT_EQ(run(), 1);
}

TEST_F(Loop, DrawsNoMoreThanSixtyFramesASecondWhileSomethingMoves) {
    const Millis before = engine().clock.now();
    engine().clock.move(lifetime, engine().stage.position, {2000, 0}, Millis(200));
    EXPECT_GT(run(Millis(200)), 0);
    // Judged by the time that really passed on the clock, as a run may take longer than asked. For
    // 200 ms this allows 12 frames and two to spare.
    EXPECT_LE(frames, 2 + (engine().clock.now() - before) / Millis(1000.0 / 60));
}

TEST_F(Loop, LetsGoOfATouchWhenTheWindowLosesFocusOrIsMinimised) {
    const Point info = engine().viewport().toPixel(at::infoButton);
    // The last case has no interruption and shows that the same click does work otherwise. It has
    // to come last, since it leaves the menu.
    for (const auto interruption :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_NONE}) {
        postMouse(SDL_MOUSEBUTTONDOWN, info);
        postWindowEvent(interruption);
        postMouse(SDL_MOUSEBUTTONUP, info);
        run();
        EXPECT_EQ(engine().scenes.currentKey(),
                  interruption == SDL_WINDOWEVENT_NONE ? "information" : "menu");
    }
}

TEST_F(Loop, AClickLandsUnderThePointerOnAScreenWithTwoPixelsToThePoint) {
    const Point info = engine().viewport().toPixel(at::infoButton);
    const Size points = real->window.points();
    // Twice as many pixels for a window of the same size in points. The mouse position stays in
    // points, so the old place must still hit the button.
    engine().resize({2 * points.width, 2 * points.height});
    postMouse(SDL_MOUSEBUTTONDOWN, info);
    postMouse(SDL_MOUSEBUTTONUP, info);
    run();
    EXPECT_EQ(engine().scenes.currentKey(), "information");
}

TEST_F(Loop, DoesNotCountALongStallAsTime) {
    const Millis before = engine().clock.now();
    // Blocks the loop from inside a timer. If the stall counted, the clock would move on by at
    // least the 1000 ms slept.
    engine().clock.after(lifetime, Millis(1), [] { std::this_thread::sleep_for(Millis(1000)); });
    run();
    EXPECT_LT(engine().clock.now() - before, Millis(1000));
}

} // namespace
