#pragma once

#include "engine/ads.h"
#include "engine/engine.h"

#include <set>

namespace engine {

/// A provider without a network, which shows the app's own pictures.
class OfflineAds : public AdPlugin {
public:
    struct Pictures {
        /// As wide as the content area.
        std::string banner;
        Colour bannerBackdrop;
        /// As large as the content area, and shown in turn.
        std::vector<std::string> interstitials;
        Colour interstitialBackdrop;
        std::string closeButton;
    };

    OfflineAds(Engine& engine, Pictures given);
    ~OfflineAds() override;

    void init(Listener listener, const std::string& appId, TestMode testMode) override;
    void load(Placement placement, const std::string& unitId) override;
    bool isLoaded(Placement placement) const override { return loaded.contains(placement); }
    void show(Placement placement) override;
    void hideBanner() override { banner.visible = false; }

private:
    void createBanner();
    void createInterstitial();
    const std::string& nextPoster() const;

    Engine& engine;
    Pictures pictures;
    Group& banner;
    Group& interstitial;
    Image* poster = nullptr;
    std::size_t postersShown = 0;
    Listener report = [](AdPhase) {};
    std::set<Placement> loaded;
    std::optional<Lifetime> latestInit;
    Lifetime lifetime;
};

} // namespace engine
