#pragma once

#include "engine/geometry.h"

#include <map>
#include <set>

namespace lesson {

/// The column right of fret 12, on the twelfth wire, where harmonics are shown.
inline constexpr int edgeColumn = 13;
/// Every lesson has the spots from 1 to this; those beyond are its `extraSpots`.
inline constexpr int lastCommonSpot = 74;

struct NeckPlace {
    /// 1, the thinnest string, to 6.
    int stringRow;
    /// 0, the open string, to 12, or `edgeColumn`.
    int fretColumn;
};

/// Where on a guitar each spot index lies, however the neck is drawn.
const std::map<int, NeckPlace>& neckPlaces();

/// The centre of a marker, in content units.
using Spot = engine::Point;
using Spots = std::map<int, Spot>;

/// A lesson's spot table, for a content area of the given size.
Spots locationStore(engine::Size content, const std::set<int>& extraSpots);

} // namespace lesson
