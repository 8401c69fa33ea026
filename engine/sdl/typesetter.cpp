/*
 * Turns text into textures through two caches: opened fonts by file and pixel size, and finished
 * lines by text, font file and pixel size. A request looks for the line first, and only a new line
 * needs a font and is rendered. Failures are kept as null pointers, so they are not tried again
 * until `clear` or, for lines, until they fall out of use.
 */
#include "engine/sdl/typesetter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

int wholePixels(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

} // namespace

Typesetter::Typesetter(SDL_Renderer& renderer, const Files& files, Console console,
                       std::vector<std::string> fallbackFonts)
    : renderer(renderer), files(files), faults(console), fallbackFonts(std::move(fallbackFonts)) {
    TTF_Init();
}

Typesetter::~Typesetter() {
    // SDL_ttf wants its fonts closed before it quits, and the members would be destroyed only
    // after this body.
    clear();
    TTF_Quit();
}

Size Typesetter::measure(const TextLook& look) {
    int width = 0;
    int height = 0;
    TTF_Font* font = faceOrFallback(look.font.file, wholePixels(look.font.size));
    // Ten bytes that cannot be measured at size 20 count as 100 by 20.
    if (font == nullptr || TTF_SizeUTF8(font, look.text.c_str(), &width, &height) != 0) {
        // A guess, so that even text that cannot be shown takes its touches.
        return {look.font.size * static_cast<double>(look.text.size()) / 2, look.font.size};
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

SDL_Texture* Typesetter::set(const TextLook& look, double scale) {
    const int pixels = wholePixels(look.font.size * scale);
    const Lines::key_type key{look.text, look.font.file, pixels};
    // Moves the line, texture and all, over from the round before the last `dropUnused`. If it is
    // not there, the empty node inserts nothing and `try_emplace` decides whether the line is new.
    used.insert(usedBefore.extract(key));
    const auto [line, isNew] = used.try_emplace(key);
    if (TTF_Font* font = isNew ? faceOrFallback(look.font.file, pixels) : nullptr) {
        const Surface surface(
            TTF_RenderUTF8_Blended(font, look.text.c_str(), {255, 255, 255, 255}));
        if (surface) {
            line->second.reset(SDL_CreateTextureFromSurface(&renderer, surface.get()));
        }
    }
    return line->second.get();
}

void Typesetter::dropUnused() { usedBefore = std::exchange(used, {}); }

void Typesetter::clear() {
    used.clear();
    usedBefore.clear();
    faces.clear();
}

TTF_Font* Typesetter::faceOrFallback(const std::string& file, int pixels) {
    TTF_Font* font = face(file, pixels);
    for (auto next = fallbackFonts.begin(); font == nullptr && next != fallbackFonts.end();
         ++next) {
        font = face(*next, pixels);
    }
    return font;
}

TTF_Font* Typesetter::face(const std::string& file, int pixels) {
    const auto [entry, isNew] = faces.try_emplace({file, pixels});
    Face& font = entry->second;
    if (!isNew) {
        return font.get();
    }
    if (!fontBytes.contains(file)) {
        fontBytes[file] = files.read(file).value_or("");
    }
    if (const std::string& bytes = fontBytes[file]; !bytes.empty()) {
        font.reset(TTF_OpenFontRW(streamOver(bytes), SDL_TRUE, pixels));
    }
    // A font file that is cut short may still open, and then has no glyphs to show.
    int glyphTop = 0;
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        TTF_GlyphMetrics(font.get(), '0', nullptr, nullptr, nullptr, &glyphTop, nullptr);
    }
    // Still 0 if the file was missing, did not open or has no usable '0', so one test covers all
    // three.
    if (glyphTop == 0) {
        font.reset();
        faults.report(file);
    }
    return font.get();
}

} // namespace engine::sdl
