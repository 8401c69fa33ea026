/*
 * Declares the menu scene, which keeps pointers to the parts it has created so that a later resize
 * can move them. They are null, and the lines empty, until `create` has run, and the layout and
 * touch methods count on that.
 */
#pragma once

#include "engine/ads.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"

namespace scenes {

/// The scrolling list of songs, and the way to the rules.
class MenuScene : public engine::Scene {
public:
    MenuScene(engine::Engine& engine, engine::AdPlugin& ads);

    void create(engine::Group& view) override;

private:
    void createEntries();
    void createSeparators();
    void layOut(engine::Size actual);

    void passFocusToScroll(engine::Touch& touch);
    void information(const engine::Touch& touch);
    void openLesson(const std::string& key);

    engine::Engine& engine;
    engine::AdPlugin& ads;
    engine::ScrollView* scrollView = nullptr;
    engine::Image* menuBackground = nullptr;
    engine::Image* infoButton = nullptr;
    std::vector<engine::Rectangle*> separatorLines;
};

} // namespace scenes
