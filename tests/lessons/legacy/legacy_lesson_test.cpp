/*
 * Plays the three legacy lessons inside the application, on a screen of the size of the content
 * area. They are entered through the legacy package and advanced by taps on tapArea, and here the
 * quit box lies below the board. The tests cover whole lessons, markers that share a name, leaving
 * by yes or no, and a file that cannot be read.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;

namespace {

constexpr Point tapArea{562, 1420};
constexpr Point backButton{100, 100};
constexpr Point yesButton{412.5, 700};
constexpr Point noButton{412.5, 900};

struct LegacyLesson : testing::Test, Rig {
    LegacyLesson() : Rig(app::config::contentArea) {}

    void open(const std::string& key) {
        // The scene manager does not know these keys, so the package has to be asked. Settling
        // lets the change of scene finish before any tap.
        app.legacyPackage.changeScene(key, "crossfade");
        settle();
    }
    void openWithSteps(const std::string& steps) {
        files.replaced["lessons/legacy/song42.lesson"] =
            "sceneKey song42\nsampleFiles E F G1\nspotTable spotTable73\n" + steps;
        open("song42");
    }
};

TEST_F(LegacyLesson, EachRunsToItsEndAndThenStaysStill) {
    struct Case {
        std::string key;
        int steps;
        std::size_t notes;
        std::size_t lastMarkers;
    };
    for (const auto& [key, steps, notes, lastMarkers] :
         {Case{"song41", 128, 128, 1}, {"song42", 72, 85, 4}, {"song43", 61, 106, 9}}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(engine.scenes.gotoScene(key)) << "only the legacy package knows it";
        open(key);
        EXPECT_EQ(markers(), Markers{});
        for (int step = 0; step < steps; ++step) {
            tap(tapArea);
            wait(400);
        }
        EXPECT_EQ(takePlayed().size(), notes);
        EXPECT_EQ(markers().size(), lastMarkers);

        const Frame atTheEnd = engine.frame();
        // Unlike the numbered lessons, which repeat their last step, these ignore a tap after the
        // end: no sound and not a single change in the frame.
        tap(tapArea);
        settle();
        EXPECT_EQ(takePlayed(), Lines{});
        EXPECT_TRUE(engine.frame() == atTheEnd);
    }
}

TEST_F(LegacyLesson, TwoFingersRunTwoStepsAndARenamedMarkerStaysBehind) {
    openWithSteps(
        "1: play E; remove two; new one 1; after 100 [remove one]\n2: play F; new one 68");
    touch(Phase::began, tapArea, 1);
    touch(Phase::began, tapArea, 2);
    // The second finger presses while the first is still down, and both run a step.
    EXPECT_EQ(takePlayed(), (Lines{"E.ogg", "F.ogg"}));
    EXPECT_EQ(markers(), (Markers{{"one.png", {482.5, 30}}, {"one.png", {647.5, 1265}}}));
    wait(100);
    // The second new takes over the name one, so the delayed remove finds that marker and the
    // first stays. The remove two at the start has nothing to act on and must do no harm.
    EXPECT_EQ(markers(), (Markers{{"one.png", {482.5, 30}}}));
}

TEST_F(LegacyLesson, TheSmallTableCountsFromTheCentre) {
    // Replaced by hand because openWithSteps writes song42 with the larger table.
    files.replaced["lessons/legacy/song41.lesson"] =
        "sceneKey song41\nsampleFiles E\nspotTable spotTable24\n1: new four 20";
    open("song41");
    tap(tapArea);
    EXPECT_EQ(boxOf("four.png"), (Box{{617.5, 1688}, {40, 40}}));
}

TEST_F(LegacyLesson, TheQuitBoxLiesUnderTheBoardAndAnswersOnlyWhileShown) {
    openWithSteps("1: play E");
    // The box is not open yet. If this tap were answered, the lesson would be left and the list
    // below would differ.
    tap(yesButton);
    tap(backButton);
    EXPECT_EQ(shown(),
              (Lines{"boxQuit.png", "noLabel.png", "yesLabel.png", "fret.png", "retry.png"}));
    tap(tapArea);
    EXPECT_EQ(takePlayed(), Lines{"E.ogg"});
    tap(noButton);
    EXPECT_EQ(shown(), (Lines{"fret.png", "retry.png"}));
}

TEST_F(LegacyLesson, YesLeadsToACleanMenuAndALaterVisitStartsAfresh) {
    // Kept from before the visit, to show later that nothing of the lesson is left behind.
    const Frame menu = engine.frame();
    openWithSteps("1: play E; new one 1; after 100 [play F; new two 2]\n2: play G1");
    tap(tapArea);
    tap(backButton);
    tap(yesButton);
    settle();
    // The banner would make the frames differ, so it is hidden before they are compared.
    app.ads.hideBanner();
    EXPECT_TRUE(engine.frame() == menu);
    EXPECT_FALSE(engine.touches.multitouch);

    open("song42");
    tap(tapArea);
    // Both visits add to this list. F is missing because leaving dropped the delayed action, and
    // the second E in place of G1 shows that the lesson began again at step 1.
    EXPECT_EQ(takePlayed(), (Lines{"E.ogg", "E.ogg"}));
}

TEST_F(LegacyLesson, ABadFileLeavesTheMenuAsItWas) {
    openWithSteps("1: new one 74");
    // The message names the file and the line, here the first step after the three fields.
    EXPECT_EQ(takeErrors(), Lines{"lessons/legacy/song42.lesson:4: this lesson has no spot 74"});
    EXPECT_FALSE(engine.touches.multitouch);
    // The menu still answers, so the failed change has not left it half closed.
    tap(at::firstEntry);
    EXPECT_EQ(scene(), "song01");
}

} // namespace
