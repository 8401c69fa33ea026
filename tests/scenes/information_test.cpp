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
            pages += shown().at(1).substr(4, 1);
        }
    }
    EXPECT_EQ(pages, "23443211");
}

TEST_F(Rules, AndTheMenuBothStartAfreshAtEachVisit) {
    drag({1218, 900}, {1218, 300});
    open();
    tap(at::nextPage);
    tap(at::leaveRules);
    settle();
    EXPECT_EQ(boxOf("Songs List").centre, (Point{1218, 100}));
    open();
    EXPECT_TRUE(shows("rule1.png"));
}

TEST_F(Rules, HangFromTheContentOriginOnATallerScreen) {
    open();
    engine.resize({2436, 1827});
    EXPECT_EQ(boxOf("black.jpg"), (Box{{1218, 562.5}, {2436, 1827}}));
    EXPECT_EQ(boxOf("rule1.png"), (Box{{1218, 913.5}, {2436, 1827}}));
    tap({2236, 1313.5});
    EXPECT_TRUE(shows("rule2.png"));
}

} // namespace
