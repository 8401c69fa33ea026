#pragma once

#include "engine/geometry.h"

/// Where the controls are on a screen of the content area's proportions.
namespace support::at {

inline constexpr engine::Point infoButton{2286, 120};
inline constexpr engine::Point firstEntry{300, 250};

inline constexpr engine::Point nextPage{2236, 962.5};
inline constexpr engine::Point previousPage{200, 962.5};
inline constexpr engine::Point leaveRules{200, 120};

inline constexpr engine::Point playButton{2086, 350};
inline constexpr engine::Point backButton{200, 250};
inline constexpr engine::Point no{968, 662.5};
inline constexpr engine::Point yes{1468, 662.5};
inline constexpr engine::Point closeTip{1218, 980};

constexpr engine::Point slider(double percent) { return {818 + 8 * percent, 350}; }

} // namespace support::at
