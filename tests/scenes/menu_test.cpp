/*
 * Drives the menu by touch and checks what counts as a tap, how the list scrolls and glides, and
 * how it copes with resizes and unusual asset files. Results are read from the current scene's key
 * and from the background picture, whose height on the screen gives the scroll position. Each Rig
 * is new, so scrolling starts from 0.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The background's centre rests at 2812.5 - 350 = 2462.5 and rises with the list, so a centre at
// 2456.5 means 6 units scrolled.
double scrolled(const Rig& rig) { return 2812.5 - 350 - rig.boxOf("menuBG.png").centre.y; }

// Lifts right after the last move, without the rest that Rig::drag takes, so the list keeps its
// speed. A positive step moves the finger up: 40 a frame makes 200 units by the lift.
void fling(Rig& rig, double unitsPerFrame) {
    Point finger{1218, 560};
    rig.touch(Phase::began, finger);
    for (int frame = 0; frame < 5; ++frame) {
        rig.wait(16);
        finger.y -= unitsPerFrame;
        rig.touch(Phase::moved, finger);
    }
    rig.touch(Phase::ended, finger);
}

TEST(Menu, ATouchIsATapUntilItStraysMoreThanFiveUnitsAlongAnAxis) {
    struct Case {
        Point from;
        Point way;
        std::string scene;
        double scrolled;
    };
    // Five units on both axes still make a tap, while six sideways make neither a tap nor a
    // scroll. The last case touches halfway between two entries, which lie 100 apart.
    for (const Case& test : std::vector<Case>{{at::firstEntry, {5, -5}, "song01", 0},
                                              {at::firstEntry, {0, -6}, "menu", 6},
                                              {at::firstEntry, {6, 0}, "menu", 0},
                                              {at::infoButton, {0, -30}, "menu", 30},
                                              {{300, 300}, {0, 0}, "menu", 0}}) {
        SCOPED_TRACE(testing::Message() << test.from << " by " << test.way);
        Rig rig;
        rig.drag(test.from, test.from + test.way);
        // Nothing settles first: after a tap the menu's pictures must still be in the frame for
        // boxOf to find them.
        EXPECT_EQ(rig.scene(), test.scene);
        EXPECT_EQ(scrolled(rig), test.scrolled);
        EXPECT_EQ(rig.boxOf("info.png").centre, at::infoButton);
    }
}

TEST(Menu, ADragThatComesBackOpensNothing) {
    Rig rig;
    rig.touch(Phase::began, at::firstEntry);
    rig.touch(Phase::moved, at::firstEntry - Point{0, 20});
    rig.touch(Phase::moved, at::firstEntry);
    rig.touch(Phase::ended, at::firstEntry);
    EXPECT_EQ(rig.scene(), "menu");
}

TEST(Menu, AFlingGlidesOnAndComesToRestOrIsCaughtWithoutOpeningAnything) {
    Rig rig;
    fling(rig, 40);
    rig.wait(16);
    EXPECT_NEAR(scrolled(rig), 240, 2) << "it sets off at the finger's speed";

    // Aims at the sixth entry, 500 below the first, where it lies by now: about 750 - 240 = 510.
    // The touch must stop the glide without opening that entry.
    rig.tap({300, 600 - 350 + 500 - scrolled(rig)});
    rig.settle();
    EXPECT_EQ(rig.scene(), "menu");
    EXPECT_NEAR(scrolled(rig), 240, 2);

    // Drags back 150 of the 240 units and glides the rest of the way to the top, where scrolling
    // must stop at exactly 0.
    fling(rig, -30);
    rig.settle();
    EXPECT_EQ(scrolled(rig), 0);
    EXPECT_FALSE(rig.engine.clock.isTweening());
    rig.tap(at::firstEntry);
    EXPECT_EQ(rig.scene(), "song01");
}

TEST(Menu, TheInfoButtonTakesATapWhileTheListGlides) {
    Rig rig;
    fling(rig, 40);
    rig.drag(at::infoButton, at::infoButton + Point{3, 3});
    EXPECT_EQ(rig.scene(), "information");
}

TEST(Menu, EndsOnTheLastEntryAndItsLineAndFillsTheScreenInEveryWindowShape) {
    for (const Size window : {Size{1024, 768}, {1600, 900}, {1218, 562}, {2520, 1080}}) {
        SCOPED_TRACE(window.width);
        Rig rig;
        rig.engine.resize(window);
        for (int drags = 0; drags < 6; ++drags) {
            rig.drag({1218, 1100}, {1218, 100});
        }
        const Lines shown = rig.shown();
        // One name is drawn above the list, so the last entry comes second from the end.
        const std::string& last = shown[shown.size() - 2];
        const Box screen = rig.engine.viewport().actual();
        EXPECT_THAT(shown[shown.size() - 3], EndsWith("(New)"));
        EXPECT_THAT(last, EndsWith("(New)"));
        EXPECT_LT(rig.boxOf(last).centre.y + 53, screen.bottom());
        EXPECT_GE(rig.boxOf("menuBG.png").bottom(), screen.bottom());
        EXPECT_NEAR(rig.boxOf("menuBG.png").left(), screen.left(), 0.01);

        rig.tap(rig.boxOf(last).centre);
        EXPECT_EQ(rig.scene(), "song34");
    }
}

TEST(Menu, AResizeEndsTheTouchUnderWay) {
    Rig rig;
    rig.touch(Phase::began, at::firstEntry);
    rig.engine.resize({0, 0});
    rig.engine.resize({800, 600});
    // Lifts on the entry itself, which would open it if the touch had outlived the resizes.
    rig.touch(Phase::ended, at::firstEntry);
    EXPECT_EQ(rig.scene(), "menu");
    rig.tap(at::firstEntry);
    EXPECT_EQ(rig.scene(), "song01");
}

TEST(Menu, StillWorksAfterALessonThatCannotBeRead) {
    Rig rig;
    rig.files.replaced = {{"lessons/song01.lesson", lessonWith({"1: play H9"})},
                          {"lessons/song02.lesson", std::nullopt}};
    rig.openEntry(1);
    rig.openEntry(2);
    EXPECT_THAT(rig.takeErrors(),
                ElementsAre("lessons/song01.lesson:8: this lesson has no sample 'H9'",
                            HasSubstr("lessons/song02.lesson:1: ")));
    rig.openEntry(3);
    EXPECT_EQ(rig.scene(), "song03");
}

TEST(Menu, ShowsTheKeysOfLessonsWithoutALabel) {
    Rig rig;
    rig.files.replaced["lessons/labels.txt"] = "// comment\r\nsong02  Two words\r\n";
    // The Rig was built before the labels were replaced, so the menu is entered again to show
    // them. "Two words" must come out without its carriage return.
    rig.engine.scenes.gotoScene("menu");
    EXPECT_THAT(rig.shown(), testing::IsSupersetOf({"song01", "Two words"}));
    EXPECT_THAT(rig.takeErrors(), ElementsAre(HasSubstr("labels.txt")));
}

} // namespace
