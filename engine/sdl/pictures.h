#pragma once

#include "engine/bitmap.h"
#include "engine/platform.h"
#include "engine/sdl/fault_log.h"
#include "engine/sdl/handles.h"

#include <future>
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
        /// Whether an "@2x" file is to serve, where there is one.
        bool doubled;

        // NOLINTNEXTLINE(readability-implicit-bool-conversion): in code that the compiler writes
        auto operator<=>(const Wish&) const = default;
    };

    struct Picture {
        /// Null if the file could not be loaded.
        Texture texture;
        Bitmap::Rows painted;
    };

    Pictures(SDL_Renderer& renderer, const Files& files, Console console);
    ~Pictures();

    /// Starts loading the picture on another thread, unless it has been asked for before.
    void request(const Wish& wish);
    std::optional<Wish> anyRequested(const std::string& file) const;
    /// Waits for a picture that was requested.
    const Picture& get(const Wish& wish);
    void clear() { entries.clear(); }

private:
    struct Decoded {
        std::optional<Bitmap> bitmap;
        std::vector<std::string> faultyFiles;
    };

    struct Entry {
        std::future<Decoded> loading;
        Picture picture;
    };

    Decoded decode(const Wish& wish) const;
    Texture upload(const Bitmap& bitmap);

    SDL_Renderer& renderer;
    const Files& files;
    FaultLog faults;
    int longestSide;
    std::map<Wish, Entry> entries;
};

} // namespace engine::sdl
