#pragma once

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/platform.h"
#include "engine/scene_manager.h"
#include "engine/touch_router.h"
#include "engine/viewport.h"

namespace engine {

/// Holds the parts of the engine together. It reads no clock and no device: whoever runs it tells
/// it the time, the touches and the screen's size, and asks for the frame to draw.
class Engine : Pinned {
    Group root;

public:
    Engine(Platform platform, Viewport viewport) : platform(platform), fit(viewport) {}

    const Platform platform;
    Group& stage = root.add<Group>();
    /// Lies above the stage, whatever is put there.
    Group& overlay = root.add<Group>();
    Clock clock;
    TouchRouter touches{root};
    SceneManager scenes{stage, clock, touches};

    const Viewport& viewport() const { return fit; }

    /// Calls `layOut` with the whole screen in content units, now and whenever that changes.
    void followScreen(const Lifetime& owner, std::function<void(Box)> layOut);

    /// Loads a picture in the background, so that showing it later holds nothing up.
    void prepare(const std::string& file, Size size) const {
        platform.screen.prepare(file, size, fit);
    }
    void prepare(const Image& image) const { prepare(image.picture.file, image.size); }

    void advanceTo(Millis moment);
    void touch(FingerId finger, Phase phase, Point pixel);
    void resize(Size pixels);
    Frame frame() const;

private:
    struct Layout {
        Lifetime::Watch owner;
        std::function<void(Box)> layOut;
    };

    void dropEndedLayouts();

    Viewport fit;
    std::vector<Layout> layouts;
};

} // namespace engine
