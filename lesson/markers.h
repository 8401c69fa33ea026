#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace lesson {

/// An open string, the four fingers, a harmonic and a muted string.
enum class MarkerKind { zero, one, two, three, four, hm, mute };

/// One instance of a kind: a chord with two open strings needs `zero` and `zero2`.
struct Marker {
    MarkerKind kind = MarkerKind::zero;
    int instance = 1;

    std::string name() const;
    std::string image() const;

    auto operator<=>(const Marker&) const = default;
};

/// In creation order, which is also the drawing order.
using MarkerSet = std::vector<Marker>;

/// `markerSet5` to `markerSet20`, by name.
const std::map<std::string, MarkerSet>& markerSets();

} // namespace lesson
