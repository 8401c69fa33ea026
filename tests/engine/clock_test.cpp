/*
 * Checks the order and the times at which timers fire, and which of two moves of the same point
 * holds.
 */
#include "engine/clock.h"

#include "tests/support/rig.h"

using namespace engine;

TEST(Clock, FiresTimersAtTheirOwnTimesAndEqualOnesInOrder) {
    Clock clock;
    const Lifetime owner;
    std::vector<std::pair<char, double>> fired;
    for (const auto& [name, delay] : {std::pair{'a', 80}, {'b', 40}, {'c', 80}, {'d', 81}}) {
        clock.after(owner, Millis(delay),
                    [&, name = name] { fired.emplace_back(name, clock.now().count()); });
    }
    // A single jump passes three timers. Each must still read its own time from the clock, so `b`
    // sees 40 and not 80.
    clock.advanceTo(Millis(80));
    EXPECT_EQ(fired, (decltype(fired){{'b', 40}, {'a', 80}, {'c', 80}}));
    EXPECT_EQ(clock.nextTimer(), Millis(81));
}

TEST(Clock, TheLaterOfTwoMovesHoldsWhileBothRunWhateverTheFrameRate) {
    for (const bool stopsOnTheWay : {true, false}) {
        Clock clock;
        const Lifetime owner;
        Point position;
        clock.move(owner, position, {200, 0}, Millis(200));
        clock.move(owner, position, {0, 100}, Millis(100));
        if (stopsOnTheWay) {
            clock.advanceTo(Millis(50));
            // Halfway through the second move. The first alone would have put the point at (50,
            // 0), so the later one holds. Once that ends at 100, the first takes over again and
            // carries the point to (200, 0).
            EXPECT_EQ(position, (Point{0, 50}));
        }
        clock.advanceTo(Millis(1000));
        EXPECT_EQ(position, (Point{200, 0}));
        EXPECT_FALSE(clock.isTweening());
    }
}
