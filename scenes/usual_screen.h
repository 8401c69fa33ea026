#pragma once

#include "engine/geometry.h"

#include <algorithm>

namespace scenes {

/// The menu and the rules measure from the content origin by the size of the whole screen, which
/// would take them over its edge on one wider than 20:9 or taller than 4:3. This is the size of the
/// nearest screen that is neither, in content units.
constexpr engine::Size nearestUsualScreen(engine::Size actual) {
    return {std::min(actual.width, 2500.0), std::min(actual.height, 1827.0)};
}

} // namespace scenes
