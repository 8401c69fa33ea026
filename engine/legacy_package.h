#pragma once

#include "engine/scene_manager.h"

#include <string_view>

namespace engine {

/// A screen of the older kind, which has no "create" event and draws straight on the stage.
class LegacyScene : Pinned {
public:
    virtual ~LegacyScene() = default;

    /// Builds the screen, and gives a group for the package's view.
    virtual std::unique_ptr<Group> newScreen() = 0;
};

/// What a legacy scene is lent for one visit. Whatever it leaves on the stage is cleared away when
/// the visit ends, and so is whatever it has tied to the lifetime.
struct LegacyVisit {
    Group& stage;
    const Lifetime& lifetime;
};

/// Switches between legacy scenes. They clean up nothing themselves, so each runs inside a scene of
/// the scene manager and ends the way every scene does.
class LegacyPackage : Pinned {
public:
    /// Gives nothing, having reported why, if the scene cannot be loaded.
    using Loader = std::function<std::unique_ptr<LegacyScene>(LegacyVisit)>;

    LegacyPackage(SceneManager& scenes, TouchRouter& touches);

    /// Hands out the package's view, once. It must stay on the stage from then on.
    std::unique_ptr<Group> takeView() { return std::move(unplacedView); }

    void add(std::string key, Loader loader);

    /// Leaves the current scene of either kind for a fresh visit to `key`, fading if `effect` is
    /// "crossfade". A key that names no legacy scene goes to the scene manager, with multitouch
    /// off. If the scene cannot be loaded, the current one stays.
    void changeScene(const std::string& key, std::string_view effect);

private:
    SceneManager& scenes;
    TouchRouter& touches;
    std::unique_ptr<Group> unplacedView = std::make_unique<Group>();
    Group& view = *unplacedView;
    std::map<std::string, Loader> loaders;
};

} // namespace engine
