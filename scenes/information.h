/*
 * Declares a screen that builds all its rule pages at once and then only switches which of them is
 * visible. A change of screen size moves the hidden pages too, so turning a page needs no new
 * layout.
 */
#pragma once

#include "engine/engine.h"

#include <array>

namespace scenes {

/// The rules: four picture pages, shown one at a time.
class RulesScene : public engine::Scene {
public:
    explicit RulesScene(engine::Engine& engine) : engine(engine) {}

    void create(engine::Group& view) override;

private:
    struct RulePage {
        engine::Group* group = nullptr;
        engine::Image* picture = nullptr;
        engine::Image* nextButton = nullptr;
        engine::Image* prevButton = nullptr;
    };

    RulePage createPage(engine::Group& view, std::size_t number);
    void layOut(engine::Size actual);

    /// `number` counts from 1.
    void gotoRule(std::size_t number);
    void backtoMenu();

    engine::Engine& engine;
    engine::Image* rulesBackground = nullptr;
    // Page n is kept at index n - 1.
    std::array<RulePage, 4> rulePages;
    engine::Image* retryButton = nullptr;
};

} // namespace scenes
