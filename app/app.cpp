/*
 * Registers a factory for each scene, starts the adverts and opens the menu, all from the
 * constructor. The factories have to be in place before startApp asks for "menu" by name. A
 * lesson's data is read when its factory runs, not at registration. Adverts follow a path of their
 * own: the init report requests a banner, and a timer shows it later if it has loaded.
 */
#include "app/app.h"

#include "app/config.h"
#include "lesson/lesson_frame.h"
#include "lesson/lesson_text.h"
#include "lessons/legacy/legacy_lesson_frame.h"
#include "scenes/information.h"
#include "scenes/menu.h"
#include "scenes/song_list.h"

namespace app {

using namespace engine;

namespace {

constexpr Millis bannerDelay{2000};

OfflineAds::Pictures practiceTips() {
    return {.banner = "banner.png",
            .bannerBackdrop = config::bannerBackdrop,
            .interstitials = {"tip1.png", "tip2.png", "tip3.png"},
            .interstitialBackdrop = config::backdrop,
            .closeButton = "tipClose.png"};
}

lesson::AdSettings adSettings() { return {config::adAppId, config::interstitialAdUnitId}; }

} // namespace

App::App(Platform platform, Viewport viewport)
    : engine(platform, viewport), ads(engine, practiceTips()) {
    platform.screen.hideStatusBar();
    addScenes();
    addLegacyLessons();
    ads.init([this](AdPhase phase) { adListener(phase); }, config::adAppId, TestMode::off);
    startApp();
}

void App::addScenes() {
    engine.scenes.add("menu", [this] { return std::make_unique<scenes::MenuScene>(engine, ads); });
    engine.scenes.add("information",
                      [this] { return std::make_unique<scenes::RulesScene>(engine); });
    for (const std::string key : scenes::listedSongs) {
        // The factory outlives this turn of the loop, so it holds its own copy of the key. When
        // loadLesson gives no data, the factory returns null instead of a frame.
        engine.scenes.add(key, [this, key] {
            auto data = lesson::loadLesson(engine.platform, "lessons", key, lesson::readLesson);
            return data ? std::make_unique<lesson::LessonFrame>(engine, ads, adSettings(),
                                                                std::move(*data))
                        : nullptr;
        });
    }
}

void App::addLegacyLessons() {
    for (const std::string key : {"song41", "song42", "song43"}) {
        legacyPackage.add(key, [this, key](LegacyVisit visit) {
            auto data = lesson::loadLesson(engine.platform, "lessons/legacy", key,
                                           legacy::readLegacyLesson);
            return data ? std::make_unique<legacy::LegacyLessonFrame>(engine, legacyPackage, visit,
                                                                      std::move(*data))
                        : nullptr;
        });
    }
}

void App::startApp() {
    mainGroup.insert(legacyPackage.takeView());
    engine.scenes.gotoScene("menu");
}

// Acts on the init phase alone; a loaded report passes through without effect, as displayAds asks
// for the state itself.
void App::adListener(AdPhase phase) {
    if (phase == AdPhase::init) {
        engine.platform.console.log("Advertising initialised");
        ads.load(Placement::banner, config::bannerAdUnitId);
        // The banner has these two seconds to load, since displayAds looks once and does not wait.
        engine.clock.after(lifetime, bannerDelay, [this] { displayAds(); });
    }
}

void App::displayAds() {
    if (ads.isLoaded(Placement::banner)) {
        ads.show(Placement::banner);
    }
}

} // namespace app
