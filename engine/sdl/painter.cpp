/*
 * Draws a frame sprite by sprite, in the frame's order, each look choosing its own overload of
 * `paint`. Pictures and set text come as textures from two helpers that keep them between frames.
 * Sprites between a layer's start and end go to an off-screen texture, which is then laid over the
 * screen with one alpha. After a change of viewport, pictures at hand are stretched until the
 * textures are forgotten, while text and layer are made anew at once.
 */
#include "engine/sdl/painter.h"

#include <cmath>

namespace engine::sdl {
namespace {

// Halves go up on both sides of zero: 0.5 gives 1 and -0.5 gives 0. Rounding away from zero would
// make a box jump unevenly as it slides past the edge.
int nearest(double value) { return static_cast<int>(std::floor(value + 0.5)); }

Uint8 toByte(double alpha) { return static_cast<Uint8>(nearest(alpha * 255)); }

SDL_Rect boundsOf(SDL_Texture* texture) {
    SDL_Rect bounds{};
    SDL_QueryTexture(texture, nullptr, nullptr, &bounds.w, &bounds.h);
    return bounds;
}

} // namespace

// `given` has been moved from by the time the typesetter is built, so its fonts come from
// `settings`, which is declared earlier and thus already filled.
Painter::Painter(SDL_Renderer& renderer, const Files& files, Console console, PaintSettings given)
    : renderer(renderer), settings(std::move(given)), pictures(renderer, files, console),
      typesetter(renderer, files, console, settings.fallbackFonts) {}

void Painter::paint(const Frame& frame, const Viewport& fit) {
    // Must come first: the wishes below depend on the viewport and on whether pictures are being
    // stretched.
    adopt(fit);
    // Asking for all pictures first lets them load side by side.
    for (const Sprite& sprite : frame) {
        if (const auto* picture = std::get_if<PictureLook>(&sprite.look)) {
            // `Pictures::get` throws for a wish that was never requested, so this pass is also
            // what makes the drawing below possible.
            pictures.request(wishFor(picture->file, sprite.box));
        }
    }
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    clear();
    for (const Sprite& sprite : frame) {
        std::visit([&](const auto& look) { paint(look, sprite); }, sprite.look);
    }
    typesetter.dropUnused();
}

void Painter::forgetTextures() {
    // From here on, wishes carry the exact size for the current viewport again.
    stretching = false;
    pictures.clear();
    typesetter.clear();
    layer.reset();
}

void Painter::prepare(const std::string& file, Size size, const Viewport& fit) {
    adopt(fit);
    // The place can be left at the origin, as a wish holds just the size, and that is rounded
    // without regard to place.
    pictures.request(wishFor(file, {{}, size}));
}

void Painter::adopt(const Viewport& fit) {
    if (fit != viewport) {
        // The first viewport replaces the default one, when there are no older pictures to
        // stretch.
        stretching = viewport != Viewport{};
        viewport = fit;
        typesetter.clear();
        layer.reset();
    }
}

Pictures::Wish Painter::wishFor(const std::string& file, const Box& box) const {
    // A file that has not been requested yet has nothing to stretch and falls through to its exact
    // size.
    if (const auto atHand = stretching ? pictures.anyRequested(file) : std::nullopt) {
        return *atHand;
    }
    const SDL_Rect target = pixelsOf(box);
    return {file, target.w, target.h, viewport.scale() >= settings.doubledFromScale};
}

void Painter::clear() {
    const auto [red, green, blue] = settings.backdrop;
    SDL_SetRenderDrawColor(&renderer, red, green, blue, 255);
    SDL_RenderClear(&renderer);
}

/// Rounds size and place apart, so that a box keeps its size in pixels wherever it moves.
SDL_Rect Painter::pixelsOf(const Box& box) const {
    const Point corner = viewport.toPixel({box.left(), box.top()});
    return {nearest(corner.x), nearest(corner.y),
            std::max(1, nearest(box.size.width * viewport.scale())),
            std::max(1, nearest(box.size.height * viewport.scale()))};
}

void Painter::paint(const PictureLook& picture, const Sprite& sprite) {
    SDL_Rect target = pixelsOf(sprite.box);
    const auto& loaded = pictures.get(wishFor(picture.file, sprite.box));
    SDL_Texture* texture = loaded.texture.get();
    if (texture == nullptr) {
        // An outline, so that a button without its picture can still be found.
        SDL_SetRenderDrawColor(&renderer, 255, 255, 255, 96);
        SDL_RenderDrawRect(&renderer, &target);
        return;
    }
    // Clear rows cost as much to draw as painted ones, so they are left out.
    const SDL_Rect whole = boundsOf(texture);
    const auto [top, bottom] = loaded.painted;
    // For example, a texture 100 rows high, painted from 20 to 80 and drawn 50 high, has a stretch
    // of 0.5: 60 rows from row 20 land 10 pixels lower and 30 high. A shown share of 0.5 halves
    // both widths, which cuts off the right half instead of squeezing it.
    const double stretch = static_cast<double>(target.h) / whole.h;
    const SDL_Rect source{0, top, nearest(whole.w * picture.shownShare), bottom - top};
    target = {target.x, target.y + nearest(top * stretch), nearest(target.w * picture.shownShare),
              nearest(source.h * stretch)};
    // Opaque pictures are uploaded with blending off, and would ignore the alpha.
    if (sprite.alpha < 1) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureAlphaMod(texture, toByte(sprite.alpha));
    SDL_RenderCopy(&renderer, texture, &source, &target);
}

void Painter::paint(const TextLook& text, const Sprite& sprite) {
    SDL_Texture* texture = typesetter.set(text, viewport.scale());
    if (texture == nullptr) {
        return;
    }
    // Text keeps the size at which it was set, or it would blur.
    SDL_Rect target = boundsOf(texture);
    const SDL_Rect box = pixelsOf(sprite.box);
    // Text wider than its box hangs over equally on both sides: 120 in 100 starts 10 pixels to the
    // left.
    target.x = box.x + (text.leftAligned ? 0 : (box.w - target.w) / 2);
    target.y = box.y + (box.h - target.h) / 2;
    SDL_SetTextureAlphaMod(texture, toByte(sprite.alpha));
    SDL_RenderCopy(&renderer, texture, nullptr, &target);
}

void Painter::paint(Colour colour, const Sprite& sprite) {
    const SDL_Rect target = pixelsOf(sprite.box);
    SDL_SetRenderDrawColor(&renderer, colour.red, colour.green, colour.blue, toByte(sprite.alpha));
    SDL_RenderFillRect(&renderer, &target);
}

void Painter::paint(LayerStart /*start*/, const Sprite& sprite) {
    // The layer is kept for later frames, until the viewport changes or the textures are
    // forgotten.
    if (!layer) {
        const SDL_Rect screen = pixelsOf(sprite.box);
        layer.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      screen.w, screen.h));
        SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    }
    // Where the renderer has no layers to give, this draws on the screen: a cut instead of a fade.
    SDL_SetRenderTarget(&renderer, layer.get());
    // The backdrop makes the layer opaque, so that its alpha fades between two whole pictures.
    clear();
}

void Painter::paint(LayerEnd /*end*/, const Sprite& sprite) {
    // The screen must be the target again before the layer can be copied to it.
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_SetTextureAlphaMod(layer.get(), toByte(sprite.alpha));
    SDL_RenderCopy(&renderer, layer.get(), nullptr, nullptr);
}

} // namespace engine::sdl
