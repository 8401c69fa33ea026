/*
 * Plays numbered lessons through the whole application: a lesson is opened from the menu, worked
 * by taps, drags and waiting, and judged by the markers, sounds, log lines and pictures that
 * result. The take functions hand over what has gathered since the last call, so tests call them
 * early to drop what the set-up caused. Time moves on through wait and settle, which lets the
 * timed actions be checked to the millisecond.
 */
#include "tests/support/rig.h"

using namespace engine;
using namespace support;

namespace {

// Spots 22, 23 and 24.
constexpr Point fret1{300, 577.5};
constexpr Point fret2{540, 577.5};
constexpr Point fret3{775, 577.5};

struct Lesson : testing::Test, Rig {
    void open(const Lines& steps) {
        // The text has to be in place before the entry is opened, as the lesson is read on the way
        // in.
        files.replaced["lessons/song01.lesson"] = lessonWith(steps);
        openEntry(1);
    }
    void play() { tap(at::playButton); }
    // Starting at the very centre of the handle leaves no offset, so the handle ends exactly at
    // the percentage.
    void slideTo(double percent) { drag(boxOf("sliderHandle.png").centre, at::slider(percent)); }
};

TEST_F(Lesson, OpensAtStepZeroWithItsWholeSampleSetAndNoMarkers) {
    openEntry(1);
    EXPECT_EQ(shown(), (Lines{"bg.jpg", "fret.png", "playGuitar.png", "retry.png",
                              "sliderTrack.png", "sliderFill.png", "sliderHandle.png", "0"}));
    EXPECT_EQ(boxOf("sliderHandle.png"), (Box{at::slider(0), {100, 100}}));
    EXPECT_EQ(audio.loaded.size(), 34U);
}

TEST_F(Lesson, EachPressRunsAStepAtOnceAndTheLastOneRepeats) {
    open(
        {"1: play E; place one 22", "2: play F; place two 23", "3: play G1; hide; place three 24"});
    touch(Phase::began, at::playButton);
    EXPECT_EQ(takePlayed(), Lines{"E.ogg"});
    touch(Phase::ended, at::playButton);
    // Sliding onto the button from elsewhere is no press; only a touch that begins there runs a
    // step.
    drag({1800, 200}, at::playButton);
    EXPECT_EQ(takePlayed(), Lines{});

    play();
    EXPECT_EQ(markers(), (Markers{{"one.png", fret1}, {"two.png", fret2}}));
    play();
    play();
    EXPECT_EQ(markers(), (Markers{{"three.png", fret3}}));
    EXPECT_EQ(takePlayed(), (Lines{"F.ogg", "G1.ogg", "G1.ogg"}));
    // Four presses on three steps: the fourth runs step 3 again and the progress stays at 100.
    EXPECT_EQ(takeLog(), (Lines{"33.333", "66.667", "100", "100"}));
    EXPECT_TRUE(shows("3"));
}

TEST_F(Lesson, TheSliderJumpsSilentlyAndTapsGoOnFromItsValue) {
    openEntry(1);
    play();
    takeLog();
    takePlayed();
    // The lesson has 65 steps, so 42.5% is 27.625 and shows 28, while 10% is 6.5 and shows 7.
    // Values beyond either end are held to 0 and 100.
    for (const auto& [percent, step] :
         {std::pair{42.5, "28"}, {10, "7"}, {130, "65"}, {-20, "0"}, {21, "14"}}) {
        slideTo(percent);
        EXPECT_TRUE(shows(step)) << percent;
    }
    EXPECT_EQ(markers(), Markers{});
    EXPECT_EQ(takePlayed(), Lines{});
    play();
    EXPECT_TRUE(shows("15"));
    // The tap adds one step of 100/65 to the slider's own value: 21 + 1.538 = 22.538. Counting
    // from the shown step 14 would give 23.077.
    EXPECT_EQ(takeLog(), (Lines{"Slider at42.5%", "Slider at10%", "Slider at100%", "Slider at0%",
                                "Slider at21%", "22.538"}));
}

TEST_F(Lesson, TheHandleIsCaughtWithoutAJumpAndFetchedByATapOnTheTrack) {
    openEntry(1);
    play();
    takeLog();
    // The picture reaches just 50 from its centre, but a tap 70 away on both axes still must not
    // move the handle, write to the log or clear the marker.
    tap(boxOf("sliderHandle.png").centre + Point{70, 70});
    EXPECT_EQ(markers().size(), 1U);
    tap(at::slider(50));
    EXPECT_EQ(takeLog(), Lines{"Slider at50%"});
    // The handle stands at 50 and is caught 5 too far right. That offset is kept through the drag,
    // so it ends at 25 and not at 30.
    drag(at::slider(55), at::slider(30));
    EXPECT_EQ(boxOf("sliderHandle.png").centre, at::slider(25));
    EXPECT_THAT(engine.frame(), testing::Contains(Sprite{PictureLook{"sliderFill.png", 0.25},
                                                         boxOf("sliderTrack.png")}));
}

TEST_F(Lesson, EveryStepOfTheLongestLessonIsWithinReachInTheDefaultWindow) {
    openEntry(4);
    engine.resize({1218, 562});
    std::set<std::string> reached;
    engine.touch(0, Phase::began, {409, 175});
    // One pixel at a time gives 402 positions for the 339 values from 0 to 338. A slider too short
    // for the lesson would skip some of them.
    for (int x = 409; x <= 810; ++x) {
        engine.touch(0, Phase::moved, {static_cast<double>(x), 175});
        reached.insert(shown().back());
    }
    EXPECT_EQ(reached.size(), 339U);
}

TEST_F(Lesson, TimedActionsCountFromTheTapAndOverrideLaterSteps) {
    open({"1: play E; after 80 [play F]; after 160 [play G1; hide; place two 23]",
          "2: hide; place one 22"});
    play();
    wait(79);
    EXPECT_EQ(takePlayed(), Lines{"E.ogg"});
    // This second tap comes at 79 ms and clears nothing that is pending. The actions of step 1
    // still fall due at 80 and 160 ms after the first tap, and the later one hides the marker that
    // step 2 has placed.
    play();
    wait(80);
    EXPECT_EQ(takePlayed(), Lines{"F.ogg"});
    EXPECT_EQ(markers(), (Markers{{"one.png", fret1}}));
    wait(1);
    EXPECT_EQ(takePlayed(), Lines{"G1.ogg"});
    EXPECT_EQ(markers(), (Markers{{"two.png", fret2}}));
}

TEST_F(Lesson, ASlideIsLinearAndEndsOnItsSpotWhateverComesBetween) {
    open({"1: place one 22; slide one 23", "2: hide", "3: slide one 24 50"});
    play();
    // With no time given the slide takes 150 ms, so at 75 the marker is halfway between 300 and
    // 540.
    wait(75);
    EXPECT_EQ(markers(), (Markers{{"one.png", {420, 577.5}}}));
    // Hiding in the middle of the slide does not end it: 75 ms later the marker is on its spot and
    // visible.
    play();
    wait(75);
    EXPECT_EQ(markers(), (Markers{{"one.png", fret2}}));
    play();
    wait(50);
    EXPECT_EQ(markers(), (Markers{{"one.png", fret3}}));
}

TEST_F(Lesson, TheQuitDialogLiesOnTopAndLetsTouchesThrough) {
    open({"1: play E"});
    // No dialog is open yet, so the place of its yes button must not lead out of the lesson.
    tap(at::yes);
    EXPECT_EQ(scene(), "song01");
    tap(at::backButton);
    play();
    EXPECT_EQ(takePlayed(), Lines{"E.ogg"});
    const Lines names = shown();
    EXPECT_EQ(Lines(names.end() - 4, names.end()),
              (Lines{"1", "boxQuit.png", "yesLabel.png", "noLabel.png"}));
    tap(at::no);
    EXPECT_EQ(shown().back(), "1");
}

TEST_F(Lesson, OnceLeftItDoesNothingMoreAndTheNextVisitStartsAfresh) {
    open({"1: place one 22; slide one 24 200; after 100 [play F; place two 23]"});
    play();
    tap(at::backButton);
    tap(at::yes);
    // By now both the slide of 200 ms and the action due at 100 would be over, had leaving not
    // stopped them.
    wait(250);
    EXPECT_EQ(markers(), (Markers{{"one.png", fret1}})) << "still seen under the fade, unmoved";
    settle();
    EXPECT_EQ(takePlayed(), Lines{});

    tap(at::closeTip);
    openEntry(1);
    EXPECT_TRUE(shows("0"));
    EXPECT_EQ(markers(), Markers{});
}

} // namespace
