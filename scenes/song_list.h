#pragma once

#include "engine/platform.h"

#include <array>
#include <map>
#include <string>

namespace scenes {

/// The scene keys of the menu's entries, from the top.
inline constexpr std::array listedSongs{
    "song01", "song02", "song03", "song04", "song06", "song15", "song08", "song09",
    "song10", "song11", "song12", "song14", "song16", "song17", "song18", "song19",
    "song20", "song21", "song07", "song22", "song23", "song24", "song05", "song25",
    "song26", "song28", "song29", "song30", "song31", "song27", "song32", "song33",
    "song35", "song36", "song37", "song38", "song39", "song40", "song13", "song34"};

/// The label of each listed song, by key. If any is missing, that is reported and its key stands
/// in.
std::map<std::string, std::string> readLabels(const engine::Platform& platform);

} // namespace scenes
