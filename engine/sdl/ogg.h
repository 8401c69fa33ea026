#pragma once

#include "engine/mixer.h"

#include <optional>
#include <string>

namespace engine::sdl {

/// Decodes a whole Ogg Vorbis file of any rate. Gives nothing if it is damaged or cut short.
std::optional<Sound> decodeOgg(const std::string& bytes);

} // namespace engine::sdl
