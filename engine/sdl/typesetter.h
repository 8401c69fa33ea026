#pragma once

#include "engine/platform.h"
#include "engine/sdl/fault_log.h"
#include "engine/sdl/handles.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

namespace engine::sdl {

/// Lines of text as textures, set at the size in pixels at which they are drawn.
class Typesetter : Pinned {
public:
    /// Where a font cannot be used, the first usable one of `fallbackFonts` stands in.
    Typesetter(SDL_Renderer& renderer, const Files& files, Console console,
               std::vector<std::string> fallbackFonts);
    ~Typesetter();

    Size measure(const TextLook& look);
    /// Null if the text cannot be set.
    SDL_Texture* set(const TextLook& look, double scale);

    /// Drops the textures that have not been asked for since the last call.
    void dropUnused();
    void clear();

private:
    using Face = Owned<TTF_Font, TTF_CloseFont>;
    using Lines = std::map<std::tuple<std::string, std::string, int>, Texture>;

    TTF_Font* faceOrFallback(const std::string& file, int pixels);
    TTF_Font* face(const std::string& file, int pixels);

    SDL_Renderer& renderer;
    const Files& files;
    FaultLog faults;
    std::vector<std::string> fallbackFonts;
    std::map<std::string, std::string> fontBytes;
    std::map<std::pair<std::string, int>, Face> faces;
    Lines used;
    Lines usedBefore;
};

} // namespace engine::sdl
