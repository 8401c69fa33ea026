/*
 * Runs legacy scenes as visits of the scene manager, each wrapped in a host scene. A change loads
 * the next scene first, and ends the current one only when that has worked.
 */
#include "engine/legacy_package.h"

namespace engine {
namespace {

class Host : public Scene {
public:
    Host(const LegacyPackage::Loader& load, Group& packageView)
        : packageView(packageView), guest(load({*stage, lifetime()})) {}

    ~Host() override {
        // The screen lies in the package's view, not in the scene's own, so it has to be taken out
        // by hand.
        if (screen != nullptr) {
            packageView.remove(*screen);
        }
    }

    bool loaded() const { return guest != nullptr; }

    void create(Group& view) override {
        view.insert(std::move(stage));
        screen = &packageView.insert(guest->newScreen());
    }

private:
    Group& packageView;
    // Declared before guest, so that it exists when the loader is lent it. Moving the pointer in
    // create leaves the group where it is, and the guest's reference stays good.
    std::unique_ptr<Group> stage = std::make_unique<Group>();
    std::unique_ptr<LegacyScene> guest;
    const Group* screen = nullptr;
};

} // namespace

LegacyPackage::LegacyPackage(SceneManager& scenes, TouchRouter& touches)
    : scenes(scenes), touches(touches) {}

void LegacyPackage::add(std::string key, Loader loader) {
    loaders[std::move(key)] = std::move(loader);
}

void LegacyPackage::changeScene(const std::string& key, std::string_view effect) {
    std::unique_ptr<Scene> next;
    if (const auto loader = loaders.find(key); loader != loaders.end()) {
        if (auto host = std::make_unique<Host>(loader->second, view); host->loaded()) {
            next = std::move(host);
        }
    } else if (auto scene = scenes.load(key)) {
        next = std::move(scene);
        touches.multitouch = false;
    }
    if (next) {
        // Must come before present: removal goes by key, and would also end a fresh visit to the
        // same key.
        scenes.removeScene(scenes.currentKey());
        scenes.present(key, std::move(next),
                       effect == "crossfade" ? Effect::crossFade : Effect::none);
    }
}

} // namespace engine
