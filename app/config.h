#pragma once

#include "engine/frame.h"
#include "engine/geometry.h"

namespace app::config {

inline constexpr const char* title = "Fretstep";

/// The area in which every screen is laid out, in content units, with its short side as the width.
inline constexpr engine::Size contentArea{1125, 2436};
/// The app is held with the long side horizontal.
inline constexpr engine::Size landscape{contentArea.height, contentArea.width};

inline constexpr double framesPerSecond = 60;
/// "@2x" pictures serve from this many pixels per content unit on.
inline constexpr double doubledFromScale = 2;

/// The darkest tone of the pictures, so that they blend in wherever they end.
inline constexpr engine::Colour backdrop{0x17, 0x11, 0x0d};
inline constexpr engine::Colour bannerBackdrop{0x0e, 0x0a, 0x07};

inline constexpr const char* adAppId = "fretstep";
inline constexpr const char* bannerAdUnitId = "fretstep-banner";
inline constexpr const char* interstitialAdUnitId = "fretstep-interstitial";

} // namespace app::config
