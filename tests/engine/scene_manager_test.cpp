/*
 * Checks what a scene change draws and which touches it heeds, both during the fade and after it.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;
using testing::IsSupersetOf;

TEST(SceneChange, ShowsBothScenesWhileItFadesAndThenOnlyTheNewOne) {
    Rig rig;
    rig.tap(at::infoButton);
    rig.wait(crossFadeTime.count() / 2);
    EXPECT_THAT(rig.shown(), IsSupersetOf({"Songs List", "rule1.png"}));
    // The frame ends by closing a layer, whose alpha shows how far the fade has come.
    EXPECT_TRUE(std::holds_alternative<LayerEnd>(rig.engine.frame().back().look));
    EXPECT_DOUBLE_EQ(rig.engine.frame().back().alpha, 0.5);

    rig.wait(400 - crossFadeTime.count() / 2);
    EXPECT_EQ(rig.shown(), (Lines{"black.jpg", "rule1.png", "nextButton.png", "retry.png"}));
}

TEST(SceneChange, IgnoresATouchThatBeginsDuringTheFadeEvenIfItEndsLater) {
    Rig rig;
    rig.tap(at::infoButton);
    rig.tap(at::nextPage);
    rig.touch(Phase::began, at::nextPage);
    rig.settle();
    // This finger came down during the fade and lifts after it. If the lift alone counted, the
    // second page would show.
    rig.touch(Phase::ended, at::nextPage);
    EXPECT_TRUE(rig.shows("rule1.png"));
}

TEST(SceneChange, ARemovedSceneTakesNoTouches) {
    Rig rig;
    rig.engine.scenes.removeScene("menu");
    rig.tap(at::infoButton);
    // The key stays "menu" even though that scene is removed, so another key would mean that the
    // button was still heard.
    EXPECT_EQ(rig.scene(), "menu");
}
