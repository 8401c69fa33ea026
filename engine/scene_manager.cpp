/*
 * Keeps the visits in a list, each pairing a scene with its view, and the newest lies on top.
 * Presenting adds a visit, removing one only silences it, and discardCovered destroys the older
 * ones once the newest is opaque.
 */
#include "engine/scene_manager.h"

namespace engine {

SceneManager::SceneManager(Group& stage, Clock& clock, TouchRouter& touches)
    : views(stage.add<Group>()), clock(clock), touches(touches) {}

void SceneManager::add(std::string key, Loader loader) {
    loaders[std::move(key)] = std::move(loader);
}

std::unique_ptr<Scene> SceneManager::load(const std::string& key) const {
    const auto loader = loaders.find(key);
    return loader == loaders.end() ? nullptr : loader->second();
}

bool SceneManager::gotoScene(const std::string& key, Effect effect) {
    auto scene = load(key);
    if (!scene) {
        return false;
    }
    present(key, std::move(scene), effect);
    return true;
}

void SceneManager::present(std::string key, std::unique_ptr<Scene> scene, Effect effect) {
    // Ends a fade that is still running, so that it can no longer change the touch suspension set
    // below.
    fade.reset();
    touches.cancel();
    touches.suspended = effect == Effect::crossFade;

    auto& view = views.add<Group>();
    // Listed before create runs, so currentKey already names the new scene there.
    visits.push_back({std::move(key), std::move(scene), view});
    visits.back().scene->create(view);

    if (effect == Effect::crossFade) {
        view.alpha = 0;
        clock.tween(fade.emplace(), crossFadeTime, [this, &view](double share) {
            view.alpha = share;
            // The tween's last call passes 1, which lets touches through again.
            touches.suspended = share < 1;
        });
    }
}

void SceneManager::removeScene(const std::string& key) {
    for (Visit& visit : visits) {
        if (visit.key == key) {
            visit.scene->life.end();
            visit.view.takesTouches = false;
            touches.cancel();
        }
    }
}

void SceneManager::discardCovered() {
    while (visits.size() > 1 && visits.back().view.alpha >= 1) {
        const Group& view = visits.front().view;
        // This destroys the scene while its view still stands, since the view belongs to the views
        // group and goes in the next step.
        visits.pop_front();
        views.remove(view);
    }
}

std::string SceneManager::currentKey() const { return visits.empty() ? "" : visits.back().key; }

} // namespace engine
