/*
 * Drives the whole app through a rig and checks when the banner and the interstitial appear, and
 * which touches they take. The tests step the engine's time themselves, so a delay can be checked
 * to the millisecond.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;

namespace {

struct Advertising : testing::Test, Rig {
    bool showsBanner() const { return shows("banner.png"); }
    bool showsTip() const { return shows("tipClose.png"); }
};

TEST_F(Advertising, TheBannerComesTwoSecondsAfterInitAndCoversNoControl) {
    EXPECT_TRUE(screen.statusBarHidden);
    EXPECT_EQ(takeLog(), Lines{}) << "init is reported later";
    engine.advanceTo(*engine.clock.nextTimer());
    EXPECT_EQ(takeLog(), Lines{"Advertising initialised"});
    // One millisecond short of the two seconds, so that the next wait pins the moment down.
    wait(1999);
    EXPECT_FALSE(showsBanner());
    wait(1);
    EXPECT_EQ(boxOf("banner.png").top(), 0);
    EXPECT_LE(boxOf("banner.png").bottom(), 55);
}

TEST_F(Advertising, TheBannerLeavesTheRulesAloneAndStaysOverALesson) {
    wait(3000);
    tap(at::infoButton);
    settle();
    EXPECT_FALSE(showsBanner());
    tap(at::leaveRules);
    settle();
    EXPECT_TRUE(showsBanner());
    openEntry(1);
    EXPECT_TRUE(showsBanner());
}

// The lesson opens before init is reported and takes the menu's place as listener. So the menu's
// log line never comes, and the interstitial is loaded instead of the banner.
TEST_F(Advertising, OnlyTheLatestListenerHearsOfInit) {
    openEntry(1);
    wait(3000);
    EXPECT_EQ(takeLog(), Lines{});
    EXPECT_FALSE(app.ads.isLoaded(Placement::banner));
    EXPECT_TRUE(app.ads.isLoaded(Placement::interstitial));
}

TEST_F(Advertising, TheInterstitialTakesEveryTouchAndIsSpentOnceShown) {
    wait(3000);
    openEntry(1);
    leaveLesson();
    tap(at::firstEntry);
    drag({1218, 500}, {1218, -100});
    EXPECT_TRUE(showsTip());
    tap(at::closeTip);
    EXPECT_FALSE(showsTip());
    EXPECT_EQ(scene(), "menu");
    // The title stands at 450 in a list that starts at -350, so 100 means that the drag over the
    // advertisement did not scroll the menu.
    EXPECT_EQ(boxOf("Songs List").centre.y, 100);

    // This time the learner is gone before the next one has loaded.
    tap(at::firstEntry);
    wait(crossFadeTime.count());
    leaveLesson();
    EXPECT_EQ(scene(), "menu");
    EXPECT_FALSE(showsTip());
    EXPECT_TRUE(showsBanner());
}

} // namespace
