/*
 * Builds two tables of spots for the legacy lessons, once each, and hands them out by name. Each
 * builder turns a constant layout into a flat list with spot 1 at index 0. One table measures both
 * axes from the content centre; the other takes its heights from the top and its order from the
 * neck's own numbering of places.
 */
#include "lessons/legacy/spot_tables.h"

#include "lesson/neck.h"

#include <array>

namespace legacy {
namespace {

SpotTable spotTable24() {
    // clang-format off
    constexpr std::array<engine::Point, 24> fromCentre{{
        {-43, -60}, {-43, -22}, {-43,  15}, {-44,  50},
        {-25, -60}, {-25, -22}, {-25,  15}, {-26,  50},
        {-25, 273}, { -9, -22}, {-24, 410}, { -9,  50},
        { 12, 273}, {  5, -22}, { 15, 410}, {  5,  50},
        { 22, -60}, { 22, -22}, { 22,  15}, { 55, 470},
        { 90, 273}, { 39, 169}, { 90, 410}, { 90, 470},
    }};
    // clang-format on
    SpotTable table;
    for (const auto [dx, dy] : fromCentre) {
        table.push_back({dx, dy, true});
    }
    return table;
}

/// The listed lessons' neck stood upright, with the nut at the top and string 6 on the left.
SpotTable spotTable73() {
    struct Column {
        double y;
        /// For strings 6 to 1; 0 where there is no spot.
        std::array<double, 6> dx;
    };
    // clang-format off
    constexpr std::array<Column, lesson::edgeColumn + 1> columns{{
        {  30, { -80, -50, -25, 13, 40, 65}},
        { 135, { -82, -50, -20,  9, 40, 65}},
        { 255, { -84, -50, -21,  9, 41, 68}},
        { 385, { -86, -52, -22, 10, 43, 71}},
        { 500, { -90, -54, -22, 10, 45, 73}},
        { 610, { -91, -55, -23, 11, 46, 75}},
        { 715, { -92, -55, -23, 11, 46, 75}},
        { 815, { -93, -58, -25, 11, 47, 78}},
        { 907, { -96, -60, -25, 11, 47, 80}},
        { 997, { -99, -62, -25, 11, 47, 83}},
        {1078, {-100, -63, -25, 11, 50, 85}},
        {1158, {   0, -63, -25,  0,  0,  0}},
        {1230, {   0,   0,   0, 12, 52, 85}},
        {1265, {   0,   0,   0,  0, 52, 85}},
    }};
    // clang-format on
    SpotTable table;
    // Pushing the places in the order of their numbers puts spot n at index n - 1. The columns
    // above hold 11 * 6 + 2 + 3 + 2 = 73 offsets other than 0, one for each place.
    for (int index = 1; index <= 73; ++index) {
        const auto [stringRow, fretColumn] = lesson::neckPlaces().at(index);
        const Column& column = columns.at(static_cast<std::size_t>(fretColumn));
        // String 6 reads `dx[0]` and string 1 reads `dx[5]`: a place on string 4 in column 0
        // becomes {-25, 30, false}.
        table.push_back({column.dx.at(static_cast<std::size_t>(6 - stringRow)), column.y, false});
    }
    return table;
}

} // namespace

const std::map<std::string, SpotTable>& spotTables() {
    // Built on the first call and kept until the program ends, so references to a table stay
    // valid.
    static const std::map<std::string, SpotTable> tables{{"spotTable24", spotTable24()},
                                                         {"spotTable73", spotTable73()}};
    return tables;
}

} // namespace legacy
