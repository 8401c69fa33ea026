/*
 * Opens each entry of the menu and plays its lesson from the first step to the last, comparing the
 * notes that sound with the markers on the neck. Both sides are brought to sets of pitches:
 * markers through the spot they lie on, sounds through their file name. Steps that do not agree
 * are gathered and must be exactly the ones listed as exceptions.
 */
#include "tests/support/pitch.h"
#include "tests/support/rig.h"

using namespace engine;
using namespace support;

namespace {

struct Entry {
    int song;
    int steps;
};

// The place in this list is the place in the menu, which is not the song number: the fifth entry
// opens song06 with its 53 steps.
constexpr std::array<Entry, 40> menu{
    {{1, 65},  {2, 44},  {3, 52},  {4, 338}, {6, 53},   {15, 111}, {8, 133},  {9, 38},
     {10, 32}, {11, 33}, {12, 59}, {14, 52}, {16, 57},  {17, 108}, {18, 55},  {19, 65},
     {20, 64}, {21, 20}, {7, 274}, {22, 39}, {23, 145}, {24, 29},  {5, 60},   {25, 50},
     {26, 31}, {28, 24}, {29, 64}, {30, 28}, {31, 55},  {27, 269}, {32, 112}, {33, 46},
     {35, 58}, {36, 49}, {37, 44}, {38, 77}, {39, 33},  {40, 65},  {13, 21},  {34, 42}}};

std::set<int> pitchesShown(const Rig& rig) {
    static const lesson::Spots spots = lesson::locationStore(app::config::landscape, {75, 77, 78});
    std::set<int> pitches;
    for (const auto& [image, centre] : rig.markers()) {
        for (const auto& [index, spot] : spots) {
            // The centre must match a spot exactly, so a marker still sliding between two spots
            // adds nothing.
            if (spot == centre && image != "mute.png") {
                pitches.insert(pitchAt(index));
            }
        }
    }
    return pitches;
}

/// Taps once and watches the step to its end. Every note that sounds must be shown, and every
/// marker that comes must show a note that sounds.
bool playsWhatItShows(Rig& rig, int capo) {
    const std::set<int> leftOver = pitchesShown(rig);
    std::set<int> shown;
    rig.tap(at::playButton);
    // Looks every 10 ms, since a step may show a marker late or take it away again before it ends.
    for (int elapsed = 0; elapsed <= 500; elapsed += 10) {
        shown.merge(pitchesShown(rig));
        rig.wait(10);
    }
    const Lines played = rig.takePlayed();
    // A slap has no pitch, so the neck must hold no marker but the mute.
    if (played == Lines{"slap.ogg"}) {
        return shown.empty() && rig.shows("mute.png");
    }
    std::set<int> heard;
    for (const std::string& file : played) {
        heard.insert(pitchOf(file) - capo);
    }
    // A marker left from the step before may stay without sounding. With 40 left over and 45
    // played, shown is {40, 45}; 40 is dropped and the sets agree. A new marker that does not
    // sound remains and makes the step fail.
    std::erase_if(shown,
                  [&](int pitch) { return leftOver.contains(pitch) && !heard.contains(pitch); });
    return !heard.empty() && shown == heard;
}

/// The steps that differ on purpose: song02 plays two basses an octave below their markers, and the
/// others sound a note that has no marker.
std::vector<int> stepsThatDiffer(int song) {
    std::map<int, std::vector<int>> steps{
        {2, {15, 42}}, {7, {88, 97, 195, 204}}, {17, {23, 76}}, {23, {62}}, {37, {5, 8, 22}}};
    // A song that is not listed gets an empty vector from the map, so it may have no exceptions.
    return steps[song];
}

std::string boardOf(int song) {
    std::map<int, std::string> capos{{9, "2"},  {12, "7"}, {17, "7"},
                                     {21, "4"}, {25, "4"}, {28, "3"}};
    return "fret" + capos[song] + ".png";
}

struct Catalogue : testing::TestWithParam<int>, Rig {};

TEST_P(Catalogue, EntryPlaysToItsEndAndIsLeft) {
    const auto [song, steps] = menu.at(static_cast<std::size_t>(GetParam() - 1));
    wait(3000);
    openEntry(GetParam());
    ASSERT_EQ(takeErrors(), Lines{});
    ASSERT_EQ(scene(), (song < 10 ? "song0" : "song") + std::to_string(song));
    EXPECT_EQ(shown().at(1), boardOf(song));

    // song10 is fingered as if its capo were the nut.
    std::vector<int> astray;
    for (int step = 1; step <= steps; ++step) {
        // For song10 each sounding pitch is lowered by 7 before it is compared with the markers.
        if (!playsWhatItShows(*this, song == 10 ? 7 : 0)) {
            astray.push_back(step);
        }
    }
    EXPECT_EQ(astray, stepsThatDiffer(song));
    EXPECT_EQ(takeLog().back(), "100");
    // One tap past the end must not count any further.
    tap(at::playButton);
    EXPECT_TRUE(shows(std::to_string(steps)));

    leaveLesson();
    EXPECT_TRUE(shows("tipClose.png"));
    tap(at::closeTip);
    EXPECT_EQ(scene(), "menu");
    EXPECT_EQ(shows("banner.png"), song == 3 || song == 8 || song == 10 || song == 15);
}

// The end of the range is left out, so this runs entries 1 to 40, the length of the list above.
INSTANTIATE_TEST_SUITE_P(Menu, Catalogue, testing::Range(1, 41), testing::PrintToStringParamName());

} // namespace
