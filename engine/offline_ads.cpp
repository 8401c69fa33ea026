/*
 * Shows the app's own pictures as a banner and an interstitial, two groups on the overlay that are
 * built hidden and then only switched on and off. Initialising and loading just arm timers on the
 * engine's clock, which report to the listener later. Timers and layouts are tied to lifetimes
 * held here, so none of them fires once this object is gone.
 */
#include "engine/offline_ads.h"

namespace engine {
namespace {

constexpr Millis initTime{100};
constexpr Millis loadTime{500};
constexpr double bannerHeight = 40;
constexpr Size closeButtonSize{400, 130};
constexpr double closeButtonRise = 145;

} // namespace

OfflineAds::OfflineAds(Engine& engine, Pictures given)
    : engine(engine), pictures(std::move(given)), banner(engine.overlay.add<Group>()),
      interstitial(engine.overlay.add<Group>()) {
    createBanner();
    createInterstitial();
}

OfflineAds::~OfflineAds() {
    engine.overlay.remove(banner);
    engine.overlay.remove(interstitial);
}

void OfflineAds::createBanner() {
    auto& strip = banner.add<Rectangle>(Size{}, Point{}, pictures.bannerBackdrop);
    auto& picture =
        banner.add<Image>(pictures.banner, Size{engine.viewport().content.width, bannerHeight});
    banner.visible = false;

    // The layout runs at once as well, which gives the strip its first size and both objects their
    // first position.
    engine.followScreen(lifetime, [&strip, &picture](Box screen) {
        strip.size = {screen.size.width, bannerHeight};
        strip.position = picture.position = {screen.centre.x, screen.top() + bannerHeight / 2};
    });
}

void OfflineAds::createInterstitial() {
    const Size area = engine.viewport().content;
    const Point closeAt{area.width / 2, area.height - closeButtonRise};

    auto& cover = interstitial.add<Rectangle>(Size{}, area.centre(), pictures.interstitialBackdrop);
    poster = &interstitial.add<Image>("", area, area.centre());
    auto& close = interstitial.add<Image>(pictures.closeButton, closeButtonSize, closeAt);
    interstitial.visible = false;

    // The poster has no listener of its own, so a touch on it falls to the cover, which fills the
    // screen.
    cover.onTouch = [](Touch& touch) { touch.consumed = true; };
    close.on(Phase::ended, [this] { interstitial.visible = false; });
    engine.followScreen(lifetime, [&cover](Box screen) { cover.size = screen.size; });
}

const std::string& OfflineAds::nextPoster() const {
    // With two pictures the turns go 0, 1, 0. The list must not be empty, as its size is the
    // divisor. The count moves on only in show, so load prepares the very picture that is shown
    // next.
    return pictures.interstitials.at(postersShown % pictures.interstitials.size());
}

void OfflineAds::init(Listener listener, const std::string& /*appId*/, TestMode /*testMode*/) {
    report = std::move(listener);
    // Replacing the lifetime ends the one before, so a repeated init drops a report that is still
    // pending.
    engine.clock.after(latestInit.emplace(), initTime, [this] { report(AdPhase::init); });
}

void OfflineAds::load(Placement placement, const std::string& /*unitId*/) {
    if (placement == Placement::interstitial) {
        engine.prepare(nextPoster(), poster->size);
    }
    engine.clock.after(lifetime, loadTime, [this, placement] {
        // Marked before the report, so that the listener can call show straight away.
        loaded.insert(placement);
        report(AdPhase::loaded);
    });
}

void OfflineAds::show(Placement placement) {
    if (!isLoaded(placement)) {
        return;
    }
    if (placement == Placement::banner) {
        banner.visible = true;
        return;
    }
    // An interstitial is used up by being shown and must be loaded again, while a banner stays
    // loaded.
    loaded.erase(placement);
    poster->picture.file = nextPoster();
    ++postersShown;
    interstitial.visible = true;
}

} // namespace engine
