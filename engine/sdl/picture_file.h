#pragma once

#include "engine/bitmap.h"

#include <optional>
#include <string>

namespace engine::sdl {

/// Decodes a picture file to no more than the given size. Gives nothing if it is damaged.
std::optional<Bitmap> decodePicture(const std::string& bytes, int maxWidth, int maxHeight);

} // namespace engine::sdl
