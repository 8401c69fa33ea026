/*
 * Keeps the table of recordings that a `Sample` indexes, and builds the named sample sets from it.
 * Names become samples through `Sample::named`, and `loadSamples` turns a set into file names for
 * the audio engine, in the set's order.
 */
#include "lesson/samples.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace lesson {
namespace {

// A default `Sample` has index 0, so "E" must stay first.
constexpr auto names = std::to_array<std::string_view>(
    {"E",   "F",  "F#1", "G1", "G#1", "A1",  "A#1", "B1",  "C2", "C#2", "D2", "D#2", "E2",  "F2",
     "F#2", "G2", "G#2", "A2", "A#2", "B2",  "C3",  "C#3", "D3", "D#3", "E3", "F3",  "F#3", "G3",
     "G#3", "A3", "A#3", "B3", "C4",  "C#4", "D4",  "D#4", "E4", "F#4", "G4", "slap"});

SampleSet commonNotesAnd(const std::string& more) {
    // The space at the end keeps the last common name apart from `more`. These are 32 names, so
    // "D#3 slap" makes the 34 of `sampleSet34`.
    std::istringstream words("A1 A2 A3 B1 B2 B3 C2 C3 C4 D2 D3 D4 E E2 E3 E4 F F2 F3 G1 G2 G3 "
                             "F#1 F#3 F#2 G#1 G#2 G#3 C#2 A#2 C#3 C#4 " +
                             more);
    SampleSet set;
    for (std::string name; words >> name;) {
        // An unknown name in these lists would throw std::bad_optional_access.
        set.push_back(Sample::named(name).value());
    }
    return set;
}

} // namespace

std::optional<Sample> Sample::named(std::string_view name) {
    // For an unknown name find returns the end, so the index equals the table's size and the
    // result is empty.
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    return index < names.size() ? std::optional(Sample(index)) : std::nullopt;
}

std::string Sample::name() const { return std::string(names.at(index)); }

const std::map<std::string, SampleSet>& sampleSets() {
    static const std::map<std::string, SampleSet> sets{
        {"sampleSet34", commonNotesAnd("D#3 slap")},
        {"sampleSet35", commonNotesAnd("D#4 D#3 slap")},
        {"sampleSet37", commonNotesAnd("D#4 A#1 D#3 D#2 slap")},
        {"sampleSet38", commonNotesAnd("D#4 A#1 D#3 D#2 A#3 slap")},
    };
    return sets;
}

void loadSamples(engine::Audio& audio, const SampleSet& samples) {
    // Sized beforehand, because transform writes over existing elements and adds none.
    std::vector<std::string> files(samples.size());
    std::ranges::transform(samples, files.begin(), &Sample::file);
    audio.load(files);
}

} // namespace lesson
