/*
 * Builds a scrolling list of songs with an info button above it, and turns touches into scene
 * changes. The background, title, entries and lines go into the scroll view's content, while the
 * button goes into the view itself and so stays put. A touch on the list stays a tap until it
 * strays too far, and is then handed to the scroll view.
 */
#include "scenes/menu.h"

#include "scenes/song_list.h"
#include "scenes/usual_screen.h"

#include <cmath>

namespace scenes {

using namespace engine;

namespace {

constexpr Point listTopLeft{0, -350};
constexpr double titleY = 450;
constexpr double entryLeft = 200;
constexpr double rowHeight = 100;
constexpr double margin = 150;
constexpr double lineWidth = 5;
constexpr Size infoButtonSize{100, 100};
/// A touch that strays further than this along either axis is a drag.
constexpr double tapSlack = 5;

/// `row` counts from 0.
constexpr double rowY(std::size_t row) { return 600 + rowHeight * static_cast<double>(row); }

} // namespace

MenuScene::MenuScene(Engine& engine, AdPlugin& ads) : engine(engine), ads(ads) {
    ads.show(Placement::banner);
}

void MenuScene::create(Group& view) {
    const Point centre = engine.viewport().content.centre();

    scrollView = &view.add<ScrollView>(engine.clock, listTopLeft);
    Group& list = scrollView->content;
    // The size is left to `layOut`. With a content height of 1200 and a screen just as tall, the
    // centre lies at 3000 and the height is 6000, so the top edge meets the list's origin.
    menuBackground = &list.add<Image>("menuBG.png", Size{}, Point{centre.x, 5 * centre.y});
    list.add<Text>(engine.platform.screen, TextLook{"Songs List", {"osaka-re.ttf", 120}},
                   Point{centre.x, titleY});
    createEntries();
    createSeparators();
    infoButton = &view.add<Image>("info.png", infoButtonSize);

    menuBackground->onTouch = [this](Touch& touch) { passFocusToScroll(touch); };
    infoButton->onTouch = [this](const Touch& touch) { information(touch); };
    // Comes last, since `layOut` uses the pointers and lines that the steps above have set.
    engine.followScreen(lifetime(), [this](Box screen) { layOut(screen.size); });
}

void MenuScene::createEntries() {
    const auto labels = readLabels(engine.platform);
    for (std::size_t row = 0; row < listedSongs.size(); ++row) {
        const std::string key = listedSongs[row];
        const TextLook label{.text = labels.at(key), .font = {systemFont, 70}, .leftAligned = true};
        auto& songEntry = scrollView->content.add<Text>(engine.platform.screen, label,
                                                        Point{entryLeft, rowY(row)});
        // The key is captured by value, because the handler runs long after this loop's variables
        // are gone.
        songEntry.on(Phase::ended, [this, key] { openLesson(key); });
    }
}

void MenuScene::createSeparators() {
    // One line more than there are rows, so that the last entry has a line below it as well. The
    // first lies at 600 - 50 = 550.
    for (std::size_t row = 0; row <= listedSongs.size(); ++row) {
        const Point aboveRow{0, rowY(row) - rowHeight / 2};
        separatorLines.push_back(&scrollView->content.add<Rectangle>(Size{}, aboveRow));
    }
}

void MenuScene::layOut(Size actual) {
    const auto [W, H] = actual;
    menuBackground->size = {W, 5 * H};
    scrollView->setExtent({W, 2 * H}, menuBackground->position.y + menuBackground->size.height / 2);
    // On a screen 2800 wide this is 2500, so the lines are 2200 long and centred on 1250, not on
    // the middle of the screen.
    const double listWidth = nearestUsualScreen(actual).width;
    for (Rectangle* line : separatorLines) {
        line->size = {listWidth - 2 * margin, lineWidth};
        line->position.x = listWidth / 2;
    }
    infoButton->position = {listWidth - margin, 120};
}

void MenuScene::passFocusToScroll(Touch& touch) {
    const Point way = touch.position - touch.start;
    // Measured from where the touch began, so a slow drag adds up: 5 units along an axis still
    // make a tap, 6 a drag.
    if (touch.phase == Phase::moved && (std::abs(way.x) > tapSlack || std::abs(way.y) > tapSlack)) {
        scrollView->takeFocus(touch);
    }
    touch.consumed = true;
}

void MenuScene::information(const Touch& touch) {
    // Comes before the check of the phase, so that a finger merely put on the button already halts
    // the list.
    scrollView->stopGliding();
    if (touch.phase != Phase::ended) {
        return;
    }
    engine.scenes.gotoScene("information", Effect::crossFade);
    engine.scenes.removeScene("menu");
    ads.hideBanner();
}

void MenuScene::openLesson(const std::string& key) {
    // The menu goes only if the change was accepted; otherwise the list stays usable.
    if (engine.scenes.gotoScene(key, Effect::crossFade)) {
        engine.scenes.removeScene("menu");
    }
}

} // namespace scenes
