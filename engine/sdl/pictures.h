#pragma once

#include "engine/bitmap.h"
#include "engine/platform.h"
#include "engine/sdl/fault_log.h"
#include "engine/sdl/handles.h"

#include <map>

namespace engine::sdl {

/// Picture files as textures. Each is shrunk once to the size at which it is drawn, which is both
/// sharper and cheaper than having the renderer scale it in every frame.
class Pictures : Pinned {
public:
    struct Wish {
        std::string file;
        int width;
        int height;

        auto operator<=>(const Wish&) const = default;
    };

    Pictures(SDL_Renderer& renderer, const Files& files, Console console);
    ~Pictures();

    /// Loads those that are not at hand. With `doubled`, an "@2x" file serves where there is one.
    void load(std::vector<Wish> wishes, bool doubled);
    /// Null if the picture could not be loaded.
    SDL_Texture* find(const Wish& wish) const;
    void clear() { textures.clear(); }

private:
    struct Decoded {
        std::optional<Bitmap> bitmap;
        std::vector<std::string> faultyFiles;
    };

    Decoded decode(const Wish& wish, bool doubled) const;
    Texture upload(const Bitmap& bitmap);

    SDL_Renderer& renderer;
    const Files& files;
    FaultLog faults;
    int longestSide;
    std::map<Wish, Texture> textures;
};

} // namespace engine::sdl
