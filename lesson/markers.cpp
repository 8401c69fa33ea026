/*
 * Builds the named marker sets from a count per kind, and derives a marker's name and picture from
 * its kind and instance. Lesson files refer to markers by these names, while all instances of a
 * kind share one picture.
 */
#include "lesson/markers.h"

#include <array>

namespace lesson {
namespace {

// Must keep the order of `MarkerKind`, whose values index it. Its size also fixes how many counts
// `withInstances` takes.
constexpr std::array kindNames{"zero", "one", "two", "three", "four", "hm", "mute"};

std::string nameOf(MarkerKind kind) { return kindNames.at(static_cast<std::size_t>(kind)); }

// Goes kind by kind, with instances from 1: counts that start 3, 2 give zero, zero2, zero3, one,
// one2.
MarkerSet withInstances(const std::array<int, kindNames.size()>& perKind) {
    MarkerSet set;
    for (std::size_t kind = 0; kind < perKind.size(); ++kind) {
        for (int instance = 1; instance <= perKind[kind]; ++instance) {
            set.push_back({static_cast<MarkerKind>(kind), instance});
        }
    }
    return set;
}

} // namespace

std::string Marker::name() const {
    // The first instance goes without a number, except for mute: `zero`, `zero2`, but `mute1`.
    const bool numbered = instance > 1 || kind == MarkerKind::mute;
    return nameOf(kind) + (numbered ? std::to_string(instance) : "");
}

std::string Marker::image() const { return nameOf(kind) + ".png"; }

const std::map<std::string, MarkerSet>& markerSets() {
    // How many there are of zero, one, two, three, four, hm and mute.
    static const std::map<std::string, MarkerSet> sets{
        {"markerSet5", withInstances({1, 1, 1, 1, 1, 0, 0})},
        {"markerSet10", withInstances({2, 2, 2, 2, 2, 0, 0})},
        {"markerSet11", withInstances({3, 2, 2, 2, 2, 0, 0})},
        {"markerSet12", withInstances({4, 2, 2, 2, 2, 0, 0})},
        {"markerSet15", withInstances({4, 2, 2, 2, 2, 3, 0})},
        {"markerSet16", withInstances({4, 3, 2, 2, 2, 3, 0})},
        {"markerSet17", withInstances({4, 4, 2, 2, 2, 3, 0})},
        {"markerSet20", withInstances({4, 2, 2, 2, 2, 3, 5})},
    };
    return sets;
}

} // namespace lesson
