#include "scenes/information.h"

#include "scenes/usual_screen.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Size pageButtonSize{250, 130};
constexpr Size retryButtonSize{130, 130};
constexpr double buttonInset = 200;

} // namespace

void RulesScene::create(Group& view) {
    rulesBackground = &view.add<Image>("black.jpg", Size{}, engine.viewport().content.centre());
    for (std::size_t number = 1; number <= rulePages.size(); ++number) {
        rulePages[number - 1] = createPage(view, number);
    }
    retryButton = &view.add<Image>("retry.png", retryButtonSize);

    retryButton->on(Phase::ended, [this] { backtoMenu(); });
    engine.followScreen(lifetime(), [this](Box screen) { layOut(screen.size); });
    gotoRule(1);
}

RulesScene::RulePage RulesScene::createPage(Group& view, std::size_t number) {
    auto& page = view.add<Group>();
    auto& picture = page.add<Image>("rule" + std::to_string(number) + ".png");
    auto& nextButton = page.add<Image>("nextButton.png", pageButtonSize);
    auto& prevButton = page.add<Image>("prevButton.png", pageButtonSize);

    nextButton.visible = number < rulePages.size();
    prevButton.visible = number > 1;
    nextButton.on(Phase::ended, [this, number] { gotoRule(number + 1); });
    prevButton.on(Phase::ended, [this, number] { gotoRule(number - 1); });
    return {&page, &picture, &nextButton, &prevButton};
}

/// A page's corner lies on the content origin, so on a screen of other proportions the page stands
/// a little to the right of the screen's centre, or below it: but never further than on a usual
/// one.
void RulesScene::layOut(Size actual) {
    const Size usual = nearestUsualScreen(actual);
    const Point corner = usual.centre() - actual.centre();
    // As a page grows taller still, the buttons keep their place below its words.
    const double buttonY = actual.height / 2 + 400 * (actual.height / usual.height);
    rulesBackground->size = actual;
    for (const RulePage& page : rulePages) {
        page.group->position = corner;
        page.picture->size = actual;
        page.picture->position = actual.centre();
        engine.prepare(*page.picture);
        page.nextButton->position = {actual.width - buttonInset, buttonY};
        page.prevButton->position = {buttonInset, buttonY};
    }
    retryButton->position = corner + Point{buttonInset, 120};
}

void RulesScene::gotoRule(std::size_t number) {
    for (const RulePage& page : rulePages) {
        page.group->visible = &page == &rulePages.at(number - 1);
    }
}

void RulesScene::backtoMenu() {
    engine.scenes.removeScene("information");
    engine.scenes.gotoScene("menu", Effect::crossFade);
}

} // namespace scenes
