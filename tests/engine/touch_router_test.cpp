/*
 * Stacks rectangles on one spot and delivers touches to the router, reading back which of them
 * heard it and in what order. Every listener adds its letter to heard, and deliver empties that
 * string as it returns it, so each expectation covers one event.
 */
#include "engine/touch_router.h"

#include "tests/support/rig.h"

using namespace engine;

namespace {

struct Touches : testing::Test {
    Rectangle& listening(Group& group, char name) {
        auto& shape = group.add<Rectangle>(Size{10, 10});
        shape.onTouch = [this, name](Touch&) { heard += name; };
        return shape;
    }
    std::string deliver(FingerId finger, Phase phase, Point point = {}) {
        router.deliver(finger, phase, point);
        return std::exchange(heard, "");
    }

    Group root;
    TouchRouter router{root};
    std::string heard;
};

TEST_F(Touches, GoDownFromTheTopmostVisibleObjectUntilConsumed) {
    listening(root, 'a');
    root.add<Rectangle>(Size{10, 10}).onTouch = [](Touch& touch) { touch.consumed = true; };
    auto& raised = listening(root, 'b');
    listening(root, 'c');
    listening(root, 'd').visible = false;
    auto& hidden = root.add<Group>();
    listening(hidden, 'e');
    hidden.visible = false;

    // The walk starts at c, since d and the group holding e are hidden. It stops at the nameless
    // rectangle below b, so a hears nothing.
    EXPECT_EQ(deliver(0, Phase::began), "cb");
    root.toFront(raised);
    EXPECT_EQ(deliver(0, Phase::moved), "bc");
    // The rectangles reach 5 from their centre, so x 6 misses them all: a lift goes by its own
    // point and not by where the touch began.
    EXPECT_EQ(deliver(0, Phase::ended, {6, 0}), "");
}

TEST_F(Touches, ASecondFingerIsIgnoredToItsEndAndTheFirstCanPressAgainAfterALostLift) {
    listening(root, 'a');
    EXPECT_EQ(deliver(1, Phase::began), "a");
    EXPECT_EQ(deliver(2, Phase::began), "");
    // Finger 1 begins again with no lift between, and is heard because it still owns the touch.
    // Finger 2 has to lift and press anew, even after finger 1 is gone.
    EXPECT_EQ(deliver(1, Phase::began), "a");
    EXPECT_EQ(deliver(1, Phase::ended), "a");
    EXPECT_EQ(deliver(2, Phase::ended), "");
    EXPECT_EQ(deliver(2, Phase::began), "a");
}

TEST_F(Touches, CancellingStopsTheEventUnderWayAndTheRestOfTheTouch) {
    listening(root, 'a');
    root.add<Rectangle>(Size{10, 10}).on(Phase::began, [this] { router.cancel(); });
    // The rectangle on top cancels before the walk reaches a. It does not listen for the lift, so
    // a would hear that if the touch were still alive.
    EXPECT_EQ(deliver(0, Phase::began), "");
    EXPECT_EQ(deliver(0, Phase::ended), "");
}

} // namespace
