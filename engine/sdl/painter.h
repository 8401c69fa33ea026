#pragma once

#include "engine/sdl/pictures.h"
#include "engine/sdl/typesetter.h"
#include "engine/viewport.h"

namespace engine::sdl {

struct PaintSettings {
    /// Shows wherever nothing is drawn.
    Colour backdrop;
    std::vector<std::string> fallbackFonts;
    /// From this many pixels per content unit on, "@2x" pictures are preferred.
    double doubledFromScale;
};

/// Draws frames with an SDL renderer.
class Painter {
public:
    Painter(SDL_Renderer& renderer, const Files& files, Console console, PaintSettings given);

    void paint(const Frame& frame, const Viewport& fit);
    void prepare(const std::string& file, Size size, const Viewport& fit);
    Size measure(const TextLook& text) { return typesetter.measure(text); }

    /// Drops all textures; they are made again when they are next needed. Until this is called, a
    /// change of viewport only stretches the pictures that are at hand.
    void forgetTextures();

private:
    void adopt(const Viewport& fit);
    Pictures::Wish wishFor(const std::string& file, const Box& box) const;
    void clear();
    SDL_Rect pixelsOf(const Box& box) const;

    void paint(const PictureLook& picture, const Sprite& sprite);
    void paint(const TextLook& text, const Sprite& sprite);
    void paint(Colour colour, const Sprite& sprite);
    void paint(LayerStart start, const Sprite& sprite);
    void paint(LayerEnd end, const Sprite& sprite);

    SDL_Renderer& renderer;
    PaintSettings settings;
    Pictures pictures;
    Typesetter typesetter;
    Texture layer;
    Viewport viewport;
    bool stretching = false;
};

} // namespace engine::sdl
