/*
 * Checks the rules pages by driving the whole app from the menu. Each test opens them with the
 * info button, taps by fixed position or by a picture's own box, and reads the outcome back from
 * the frame. The fixture is itself a Rig, so every test has a new app of its own.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;

namespace {

struct Rules : testing::Test, Rig {
    void open() {
        tap(at::infoButton);
        settle();
    }
};

TEST_F(Rules, TurnOnePageALiftAndStopAtBothEnds) {
    open();
    std::string pages;
    for (const Point button : {at::nextPage, at::previousPage}) {
        for (int lifts = 0; lifts < 4; ++lifts) {
            tap(button);
            // The second name from the bottom is the page's picture, and index 4 of "rule2.png" is
            // its number. Four lifts each way give 2344, then 3211.
            pages += shown().at(1).substr(4, 1);
        }
    }
    EXPECT_EQ(pages, "23443211");
}

TEST_F(Rules, AndTheMenuBothStartAfreshAtEachVisit) {
    // Leaves the list scrolled by 600, so that finding the heading at 100 again shows a fresh
    // menu.
    drag({1218, 900}, {1218, 300});
    open();
    tap(at::nextPage);
    tap(at::leaveRules);
    settle();
    EXPECT_EQ(boxOf("Songs List").centre, (Point{1218, 100}));
    open();
    EXPECT_TRUE(shows("rule1.png"));
}

TEST_F(Rules, HangFromTheContentOriginOnATallerOrWiderScreen) {
    open();
    engine.resize({2436, 1827});
    EXPECT_EQ(boxOf("black.jpg"), (Box{{1218, 562.5}, {2436, 1827}}));
    EXPECT_EQ(boxOf("rule1.png"), (Box{{1218, 913.5}, {2436, 1827}}));
    // The button has moved down by half the extra height: 962.5 + (1827 - 1125) / 2 = 1313.5.
    tap({2236, 1313.5});
    EXPECT_TRUE(shows("rule2.png"));
    engine.resize({2500, 1125});
    EXPECT_EQ(boxOf("nextButton.png").centre, (Point{2300, 962.5}));
}

TEST_F(Rules, KeepTheirButtonsAndWordsOnScreenInEveryWindowShape) {
    for (const Size window :
         {Size{900, 1600}, {1000, 1000}, {2000, 900}, {2100, 900}, {3200, 900}}) {
        SCOPED_TRACE(window.width);
        engine.resize(window);
        const Box screen = engine.viewport().actual();
        const auto press = [&](const std::string& button) {
            const Box box = boxOf(button);
            EXPECT_TRUE(screen.contains({box.left(), box.top()}) &&
                        screen.contains({box.right(), box.bottom()}))
                << button;
            tap(box.centre);
            settle();
        };
        press("info.png");
        // The pictures keep their words within these bounds; see pages.svg.
        const Box page = boxOf("rule1.png");
        // Corners on a page of 2436 by 1125, scaled to its drawn size: on one 1218 wide, x 90 lies
        // 45 from the left edge.
        for (const auto [x, y] : {Point{90, 40}, {2330, 890}}) {
            EXPECT_TRUE(screen.contains({page.left() + page.size.width * x / 2436,
                                         page.top() + page.size.height * y / 1125}));
        }
        EXPECT_GT(boxOf("nextButton.png").top(), page.top() + page.size.height * 765 / 1125);
        press("nextButton.png");
        press("prevButton.png");
        // Ends in the menu, where the next window shape has to find info.png.
        press("retry.png");
        EXPECT_EQ(scene(), "menu");
    }
}

} // namespace
