/*
 * Decodes pictures on background threads and makes textures of them when they are first drawn. A
 * request starts one thread for each new wish; getting the picture waits for that thread, reports
 * its faults and uploads the result. The threads just read shared state, while the entries, the
 * fault log and the renderer are left to the caller's thread.
 */
#include "engine/sdl/pictures.h"

#include "engine/sdl/background.h"
#include "engine/sdl/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>

namespace engine::sdl {
namespace {

constexpr int bytesPerPixel = 4;

int longestTextureSide(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    // A renderer that knows no limit reports 0.
    return side > 0 ? side : std::numeric_limits<int>::max();
}

std::string doubledName(std::string file) {
    return file.insert(std::min(file.rfind('.'), file.size()), "@2x");
}

} // namespace

Pictures::Pictures(SDL_Renderer& renderer, const Files& files, Console console)
    : renderer(renderer), files(files), faults(console), longestSide(longestTextureSide(renderer)) {
    // Has to run before the first request starts a thread.
    keepHeapsSmall();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Pictures::~Pictures() {
    // Running decoders use SDL_image, so they must be done before it shuts down.
    clear();
    IMG_Quit();
}

void Pictures::request(const Wish& wish) {
    if (const auto [entry, isNew] = entries.try_emplace(wish); isNew) {
        entry->second.loading = inBackground([this, wish] { return decode(wish); });
    }
}

std::optional<Pictures::Wish> Pictures::anyRequested(const std::string& file) const {
    // Size 0 by 0 sorts before the file's real wishes, so this lands on the first of them, or on
    // another file's.
    const auto entry = entries.lower_bound({file, 0, 0, false});
    const bool found = entry != entries.end() && entry->first.file == file;
    return found ? std::optional(entry->first) : std::nullopt;
}

const Pictures::Picture& Pictures::get(const Wish& wish) {
    Entry& entry = entries.at(wish);
    // Taking the result makes the future invalid, so a picture that failed is neither tried nor
    // reported again.
    if (entry.loading.valid()) {
        const Decoded decoded = entry.loading.get();
        for (const std::string& file : decoded.faultyFiles) {
            faults.report(file);
        }
        if (decoded.bitmap) {
            entry.picture = {upload(*decoded.bitmap), decoded.bitmap->paintedRows()};
        }
    }
    return entry.picture;
}

Pictures::Decoded Pictures::decode(const Wish& wish) const {
    Decoded result;
    const auto tryFile = [&](const std::string& file, const std::string& bytes) {
        // The smaller of box and renderer limit counts: 5000 wished with a limit of 4096 gives
        // 4096.
        result.bitmap = decodePicture(bytes, std::min(wish.width, longestSide),
                                      std::min(wish.height, longestSide));
        if (!result.bitmap) {
            result.faultyFiles.push_back(file);
        }
    };
    // A missing "@2x" file is no fault. A damaged one is noted, and the plain file steps in.
    if (const auto bytes = wish.doubled ? files.read(doubledName(wish.file)) : std::nullopt) {
        tryFile(doubledName(wish.file), *bytes);
    }
    if (!result.bitmap) {
        // A missing file becomes empty bytes, which fail to decode, so it is noted like a damaged
        // one.
        tryFile(wish.file, files.read(wish.file).value_or(""));
    }
    return result;
}

Texture Pictures::upload(const Bitmap& bitmap) {
    Texture texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      bitmap.width, bitmap.height));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(),
                          bitmap.width * bytesPerPixel);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture.get(),
                                bitmap.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return texture;
}

} // namespace engine::sdl
