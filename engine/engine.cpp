#include "engine/engine.h"

#include <algorithm>

namespace engine {

void Engine::followScreen(const Lifetime& owner, std::function<void(Box)> layOut) {
    dropEndedLayouts();
    layOut(fit.actual());
    layouts.push_back({owner.watch(), std::move(layOut)});
}

void Engine::advanceTo(Millis moment) {
    clock.advanceTo(moment);
    scenes.discardCovered();
}

void Engine::touch(FingerId finger, Phase phase, Point pixel) {
    // A mouse can be dragged out of the window, where it must not reach what is off screen.
    const Point onScreen{std::clamp(pixel.x, 0.5, fit.pixels.width - 0.5),
                         std::clamp(pixel.y, 0.5, fit.pixels.height - 0.5)};
    touches.deliver(finger, phase, fit.toContent(onScreen));
    scenes.discardCovered();
}

void Engine::resize(Size pixels) {
    // A minimised window may report that it has no size at all.
    if (pixels == fit.pixels || pixels.width < 1 || pixels.height < 1) {
        return;
    }
    fit.pixels = pixels;
    touches.cancel(); // what was under the fingers has moved
    dropEndedLayouts();
    for (const Layout& layout : layouts) {
        layout.layOut(fit.actual());
    }
}

Frame Engine::frame() const {
    Frame sprites;
    root.draw(sprites, fit, {});
    return sprites;
}

void Engine::dropEndedLayouts() {
    std::erase_if(layouts, [](const Layout& layout) { return layout.owner.expired(); });
}

} // namespace engine
