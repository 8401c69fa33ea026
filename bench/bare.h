#pragma once

#include "engine/geometry.h"
#include "engine/sdl/handles.h"

#include <vector>

namespace bench {

/// The baseline: the same jobs done straight on SDL, with no engine.
class Bare : engine::Pinned {
public:
    explicit Bare(engine::Size windowSize);

    /// Starts one sound at each press of the mouse, until told to quit.
    void playOnEachPress();
    void drawTwoPictures();
    /// Decodes the Ogg files and makes textures of the others, one after another.
    void load(const std::vector<std::string>& files);

private:
    engine::sdl::Texture loadTexture(const std::string& file);
    engine::sdl::Texture loadAtWindowSize(const std::string& file);
    static void fill(void* bare, Uint8* buffer, int bytes);

    engine::sdl::Service services{SDL_INIT_VIDEO | SDL_INIT_AUDIO};
    engine::sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
    engine::sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    engine::sdl::Texture background;
    engine::sdl::Texture board;
    std::vector<float> sound;
    std::size_t played;
};

} // namespace bench
