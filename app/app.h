#pragma once

#include "engine/engine.h"
#include "engine/legacy_package.h"
#include "engine/offline_ads.h"

namespace app {

/// The app on whatever platform it is given: constructing it starts it, on the song menu.
class App : engine::Pinned {
public:
    App(engine::Platform platform, engine::Viewport viewport);

    engine::Engine engine;
    engine::OfflineAds ads;
    /// Knows the three legacy lessons, to which no screen leads.
    engine::LegacyPackage legacyPackage{engine.scenes, engine.touches};

private:
    void addScenes();
    void addLegacyLessons();
    void startApp();
    void adListener(engine::AdPhase phase);
    void displayAds();

    engine::Group& mainGroup = engine.stage.add<engine::Group>();
    engine::Lifetime lifetime;
};

} // namespace app
