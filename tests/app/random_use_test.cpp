/*
 * Throws random touches, waits, ad loads, resizes and scene changes at the whole app and checks
 * that nothing jams. Each round makes one such move, and now and then a probe finds out whether a
 * new finger is still heard. A last walk from the menu into a lesson shows that the app still
 * plays. The generator starts from a fixed seed, so a failure can be sought again with the same
 * draws.
 */
#include "scenes/song_list.h"
#include "tests/support/rig.h"

#include <random>

using namespace engine;
using namespace support;

namespace {

/// A restless user with three fingers. The sanitizers judge most of what comes of it.
struct RandomUse : testing::Test, Rig {
    double upTo(double most) { return std::uniform_real_distribution(0.0, most)(random); }

    // Repeating a choice makes it likelier: `ended` fills three of the six places in the list of
    // phases below, so it comes up half the time.
    template <class Choices> auto oneOf(const Choices& choices) {
        return choices[random() % choices.size()];
    }

    Point somewhere() {
        // Besides the usual controls: the legacy tap area, back button and yes button.
        constexpr std::array controls{
            at::playButton,   at::playButton,  at::playButton,  at::backButton, at::yes,
            at::no,           at::closeTip,    at::infoButton,  at::nextPage,   at::leaveRules,
            Point{600, 1123}, Point{100, 100}, Point{1068, 700}};
        if (upTo(1) < 0.15) {
            return at::slider(upTo(100));
        }
        // The free points run from -80 to 2520 across and from -80 to 1220 down, so some have
        // negative coordinates.
        return upTo(1) < 0.7 ? oneOf(controls) : Point{upTo(2600) - 80, upTo(1300) - 80};
    }

    void doSomething() {
        // Out of 100 rounds, about 45 tap, 20 send a single touch event and 33 wait. The remaining
        // two share the rare moves, down to one in a thousand for the last branch.
        const double dice = upTo(100);
        if (dice < 45) {
            tap(somewhere());
        } else if (dice < 65) {
            // The phases come in no sensible order: a finger may end without having begun, or
            // begin twice.
            touch(oneOf(std::array{Phase::began, Phase::moved, Phase::moved, Phase::ended,
                                   Phase::ended, Phase::ended}),
                  somewhere(), oneOf(std::array{0, 0, 1, 2}));
        } else if (dice < 98) {
            wait(upTo(oneOf(std::array{20, 120, 500})));
        } else if (dice < 99) {
            app.ads.load(oneOf(std::array{Placement::banner, Placement::interstitial}), "late");
        } else if (dice < 99.5) {
            // Either side can come out as 0, so an empty window is among the cases.
            engine.resize({std::floor(upTo(2500)), std::floor(upTo(1500))});
        } else if (dice < 99.9) {
            app.legacyPackage.changeScene(anyListedSong(), "crossfade");
        } else {
            app.legacyPackage.changeScene(oneOf(std::array{"song41", "song42", "song43"}),
                                          "crossfade");
        }
    }

    /// Lifts all fingers. One that stayed down would keep a new one from being heard.
    bool hearsANewFinger() {
        for (const FingerId finger : {0, 1, 2}) {
            touch(Phase::ended, {}, finger);
        }
        settle();
        bool heard = false;
        // Lies in the overlay and consumes what it gets, so the answer does not depend on the
        // scene below.
        auto& cover = engine.overlay.add<Rectangle>(Size{10, 10}, at::no);
        cover.onTouch = [&](Touch& touch) { heard = touch.consumed = true; };
        // With multitouch on, a second finger could be heard despite a stuck one, so it is off for
        // the probe. The setting found here is put back afterwards.
        const bool multitouch = std::exchange(engine.touches.multitouch, false);
        engine.touches.deliver(3, Phase::began, at::no);
        engine.touches.deliver(3, Phase::ended, at::no);
        engine.touches.multitouch = multitouch;
        // The handler refers to the local `heard`, so the cover must go before this method
        // returns.
        engine.overlay.remove(cover);
        return heard;
    }

    const char* anyListedSong() { return oneOf(scenes::listedSongs); }

    std::mt19937 random{20261226};
};

TEST_F(RandomUse, BreaksNothingAndLeavesNoTouchStuck) {
    std::set<std::string> visited;
    std::size_t notes = 0;
    for (int round = randomRounds(20'000); round > 0; --round) {
        doSomething();
        ASSERT_FALSE(engine.frame().empty());
        // Rounds count down, so the probe runs at 19,901 and so on to 101 and 1: once in each
        // hundred, and after the very last move.
        ASSERT_TRUE(round % 100 != 1 || hearsANewFinger()) << round;
        visited.insert(scene());
        notes += takePlayed().size();
        takeLog();
    }
    EXPECT_EQ(takeErrors(), Lines{});
    EXPECT_GT(visited.size(), 30U);
    EXPECT_GT(notes, 500U);

    // The random moves may have left any window size and an advertisement on top. Both are put
    // right before the fixed places are tapped again.
    engine.resize(app::config::landscape);
    settle();
    tap(at::closeTip);
    app.legacyPackage.changeScene("menu", "crossfade");
    settle();
    openEntry(1);
    // Empties the list of played notes, so that the count below is that of one tap.
    takePlayed();
    tap(at::playButton);
    EXPECT_EQ(takePlayed().size(), 1U);
}

} // namespace
