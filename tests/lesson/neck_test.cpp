/*
 * Checks the table that turns spot numbers into points on the neck, first its size and grid for
 * the usual screen, then how it follows a wider one.
 */
#include "lesson/neck.h"

#include "tests/support/rig.h"

using namespace lesson;

TEST(Neck, HoldsTheCommonSpotsAndTheLessonsOwn) {
    EXPECT_EQ(locationStore({2436, 1125}, {}).size(), 74U);
    const Spots spots = locationStore({2436, 1125}, {75, 77, 78});
    EXPECT_EQ(spots.size(), 77U);
    EXPECT_THAT(spots, testing::IsSupersetOf(Spots{{1, {100, 1002.5}},
                                                   {21, {100, 577.5}},
                                                   {60, {1925, 577.5}},
                                                   {74, {2226, 1002.5}},
                                                   {68, {2426, 577.5}},
                                                   {78, {2426, 917.5}}}));

    // Gathering the coordinates in sets leaves each column and row once, so a single spot out of
    // line would show up as an extra value.
    std::set<double> columns;
    std::set<double> rows;
    for (const auto& [index, spot] : spots) {
        columns.insert(spot.x);
        rows.insert(spot.y);
    }
    EXPECT_THAT(columns, testing::ElementsAre(100, 300, 540, 775, 990, 1200, 1400, 1580, 1760, 1925,
                                              2071, 2226, 2366, 2426));
    EXPECT_THAT(rows, testing::ElementsAre(577.5, 662.5, 752.5, 832.5, 917.5, 1002.5));
}

TEST(Neck, OnlyTheColumnsFromFretTenFollowTheRightEdge) {
    const Spots spots = locationStore({3000, 1125}, {});
    EXPECT_EQ(spots.at(60).x, 1925);
    // The screen is 564 wider than the usual 2436, and the column at 2071 moves by just that: 2071
    // + 564 = 2635. Spot 60, one column before, stays put.
    EXPECT_EQ(spots.at(73).x, 2635);
}
