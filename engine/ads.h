#pragma once

#include "engine/pinned.h"

#include <functional>
#include <string>

namespace engine {

/// The banner stands at the top of the screen; the interstitial covers it.
enum class Placement { banner, interstitial };

enum class AdPhase { init, loaded };

enum class TestMode { off, on };

/// An advertising provider. It reports later, as an event, and never from within a call.
class AdPlugin : Pinned {
public:
    using Listener = std::function<void(AdPhase)>;

    virtual ~AdPlugin() = default;

    /// May be called again; only the latest listener is reported to.
    virtual void init(Listener listener, const std::string& appId, TestMode testMode) = 0;
    virtual void load(Placement placement, const std::string& unitId) = 0;
    virtual bool isLoaded(Placement placement) const = 0;
    /// Ignored unless the placement is loaded. An interstitial is spent once shown.
    virtual void show(Placement placement) = 0;
    virtual void hideBanner() = 0;
};

} // namespace engine
