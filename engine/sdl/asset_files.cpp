/*
 * Finds the asset folder once, at construction, and reads whole files from it, giving nothing for
 * one that cannot be opened or measured.
 */
#include "engine/sdl/asset_files.h"

#include "engine/sdl/handles.h"

namespace engine::sdl {

AssetFiles::AssetFiles() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    // SDL's base path ends in a separator. Without one, the folder is relative to the working
    // directory.
    folder = std::string(base ? base.get() : "") + "assets";
}

std::optional<std::string> AssetFiles::read(const std::string& name) const {
    // A folder opens like a file, and then claims an absurd size.
    constexpr Sint64 largestAsset = Sint64{1} << 30;
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile((folder + "/" + name).c_str(), "rb"));
    const Sint64 size = file ? SDL_RWsize(file.get()) : -1;
    if (size < 0 || size > largestAsset) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // After a short read, the string keeps just the bytes that came.
    bytes.resize(SDL_RWread(file.get(), bytes.data(), 1, bytes.size()));
    return bytes;
}

} // namespace engine::sdl
