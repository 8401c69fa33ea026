#include "engine/sdl/picture_file.h"

#include "engine/sdl/handles.h"

#include <SDL_image.h>
#include <zlib.h>

#include <string_view>

namespace engine::sdl {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

std::size_t bigEndian(std::string_view bytes) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value * 256 + static_cast<unsigned char>(byte);
    }
    return value;
}

/// A chunk is its length, its type, its data, and a checksum of type and data.
bool chunksAreIntact(std::string_view chunks) {
    while (chunks.size() >= 12 && chunks.size() - 12 >= bigEndian(chunks)) {
        const std::string_view body = chunks.substr(4, 4 + bigEndian(chunks));
        if (crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()) !=
            bigEndian(chunks.substr(4 + body.size()))) {
            return false;
        }
        if (body.starts_with("IEND")) {
            return true;
        }
        chunks.remove_prefix(body.size() + 8);
    }
    return false;
}

/// Left to themselves, the decoders complain of a bad PNG on standard error without naming it, and
/// pad a JPEG that is cut short without a word.
bool isIntact(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) {
        return chunksAreIntact(bytes.substr(pngSignature.size()));
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return bytes.find("\xFF\xD9", bytes.find("\xFF\xDA")) != std::string_view::npos;
    }
    return !bytes.empty();
}

} // namespace

std::optional<Bitmap> decodePicture(const std::string& bytes, int maxWidth, int maxHeight) {
    Surface surface(isIntact(bytes) ? IMG_Load_RW(streamOver(bytes), SDL_TRUE) : nullptr);
    // Converting a large picture costs as much as decoding it, so unpadded RGB is read as it is.
    const bool plain = surface && surface->format->format == SDL_PIXELFORMAT_RGB24 &&
                       surface->pitch == 3 * surface->w &&
                       SDL_HasColorKey(surface.get()) == SDL_FALSE;
    if (surface && !plain && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w < 1 || surface->h < 1) {
        return std::nullopt;
    }
    const BitmapView whole{surface->w, surface->h, static_cast<const Uint8*>(surface->pixels),
                           !plain};
    return whole.shrunkTo(maxWidth, maxHeight);
}

} // namespace engine::sdl
