#pragma once

#include <map>
#include <string>
#include <vector>

namespace legacy {

struct SpotDefinition {
    /// From the content centre.
    double dx;
    double y;
    /// Whether `y` counts from the content centre too, and not from the top.
    bool yFromCentre;
};

/// Spot 1 comes first, and there are no gaps.
using SpotTable = std::vector<SpotDefinition>;

/// `spotTable24` and `spotTable73`, by name.
const std::map<std::string, SpotTable>& spotTables();

} // namespace legacy
