/*
 * Maps spot indices to places on the neck, and those places to content coordinates. The grid is
 * the one source for both: `neckPlaces` inverts it once into a map by index, and `locationStore`
 * picks a lesson's spots from that map and looks up their x by column and y by string.
 */
#include "lesson/neck.h"

#include <array>

namespace lesson {
namespace {

// Marks a cell without a spot; real indices start at 1.
constexpr int none = 0;

// clang-format off
/// The spot indices as the learner sees the neck: string 1 on top, the open strings on the left.
constexpr std::array<std::array<int, edgeColumn + 1>, 6> grid{{
    {21, 22, 23, 24, 35, 36, 47, 48, 50, 60, 73,   77,   63,   68},
    {17, 18, 19, 20, 33, 34, 45, 46, 58, 59, 66, none,   62,   67},
    {13, 14, 15, 16, 31, 32, 43, 44, 56, 57, 72,   75,   61, none},
    { 9, 10, 11, 12, 29, 30, 41, 42, 54, 55, 71,   64, none, none},
    { 5,  6,  7,  8, 27, 28, 39, 40, 49, 53, 70,   65, none,   78},
    { 1,  2,  3,  4, 25, 26, 37, 38, 51, 52, 69,   74, none, none},
}};
// clang-format on

} // namespace

const std::map<int, NeckPlace>& neckPlaces() {
    static const auto places = [] {
        std::map<int, NeckPlace> found;
        for (std::size_t row = 0; row < grid.size(); ++row) {
            for (std::size_t column = 0; column < grid[row].size(); ++column) {
                found[grid[row][column]] = {static_cast<int>(row + 1), static_cast<int>(column)};
            }
        }
        // The empty cells have all been written to this one key, so a single erase drops them.
        found.erase(none);
        return found;
    }();
    return places;
}

Spots locationStore(engine::Size content, const std::set<int>& extraSpots) {
    const double W = content.width;
    // Columns 0 to 9 are fixed, and 10 to 13 are measured from the right edge. Spot 35, in row 1
    // and column 4, gets x 990 and a y 15 below the centre.
    const std::array<double, edgeColumn + 1> columnX{
        100, 300, 540, 775, 990, 1200, 1400, 1580, 1760, 1925, W - 365, W - 210, W - 70, W - 10};
    constexpr std::array<double, 6> rowBelowCentre{15, 100, 190, 270, 355, 440};

    Spots spots;
    for (const auto& [index, place] : neckPlaces()) {
        if (index <= lastCommonSpot || extraSpots.contains(index)) {
            spots[index] = {columnX.at(static_cast<std::size_t>(place.fretColumn)),
                            content.centre().y +
                                rowBelowCentre.at(static_cast<std::size_t>(place.stringRow - 1))};
        }
    }
    return spots;
}

} // namespace lesson
