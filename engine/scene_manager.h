#pragma once

#include "engine/clock.h"
#include "engine/display.h"
#include "engine/touch_router.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// One visit to a screen: constructed when the screen is entered, destroyed after it is removed.
class Scene : Pinned {
public:
    virtual ~Scene() = default;

    /// Builds the screen. The view lasts as long as the scene.
    virtual void create(Group& view) = 0;

protected:
    /// Ends the moment the scene is removed.
    const Lifetime& lifetime() const { return life; }

private:
    friend class SceneManager;
    Lifetime life;
};

enum class Effect { none, crossFade };

inline constexpr Millis crossFadeTime{300};

class SceneManager : Pinned {
public:
    /// Gives nothing, having reported why, if the scene cannot be loaded.
    using Loader = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Group& stage, Clock& clock, TouchRouter& touches);

    void add(std::string key, Loader loader);

    /// Loads and creates the scene before it returns. If that fails, it returns false and the
    /// current scene stays. No touch is delivered during a cross-fade.
    bool gotoScene(const std::string& key, Effect effect = Effect::none);

    /// The two halves of `gotoScene`.
    std::unique_ptr<Scene> load(const std::string& key) const;
    void present(std::string key, std::unique_ptr<Scene> scene, Effect effect);

    /// Safe to call from the scene's own handlers: it hears nothing more from now on, but is kept
    /// until the next scene has covered it.
    void removeScene(const std::string& key);

    /// Destroys the scenes that are covered. To be called between events only.
    void discardCovered();

    /// Empty before the first scene.
    std::string currentKey() const;

private:
    struct Visit {
        std::string key;
        std::unique_ptr<Scene> scene;
        Group& view;
    };

    Group& views;
    Clock& clock;
    TouchRouter& touches;
    std::map<std::string, Loader> loaders;
    /// The current scene is the last; those before it are on their way out.
    std::list<Visit> visits;
    std::optional<Lifetime> fade;
};

} // namespace engine
