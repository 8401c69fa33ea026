#include "engine/sdl/asset_files.h"

#include "engine/sdl/handles.h"

namespace engine::sdl {

AssetFiles::AssetFiles() {
    const Owned<char, SDL_free> base(SDL_GetBasePath());
    folder = std::string(base ? base.get() : "") + "assets";
}

std::optional<std::string> AssetFiles::read(const std::string& name) const {
    std::size_t size = 0;
    const Owned<void, SDL_free> bytes(SDL_LoadFile((folder + "/" + name).c_str(), &size));
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(static_cast<const char*>(bytes.get()), size);
}

} // namespace engine::sdl
