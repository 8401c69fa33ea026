/*
 * Loads, draws and plays with plain SDL calls, keeping one decoded sound and two window-sized
 * pictures ready. Playback runs in SDL's audio callback, which reads on from `played`, while the
 * event loop sets `played` back to 0 at a press. The two run on different threads, so that reset
 * happens under the device lock.
 */
#include "bench/bare.h"

#include <SDL_image.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <span>
#include <stdexcept>

namespace bench {

using namespace engine::sdl;

namespace {

std::string pathOf(const std::string& file) {
    // SDL hands over the base path for the caller to free; the temporary owner does so once the
    // joined string has been made.
    return Owned<char, SDL_free>(SDL_GetBasePath()).get() + ("assets/" + file);
}

std::vector<float> decode(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(pathOf(file).c_str(), &ogg) != 0) {
        throw std::runtime_error("cannot read " + file);
    }
    std::vector<float> samples;
    float** planes = nullptr;
    // The count is 0 at the end of the file and negative on an error, and either ends the loop.
    // The first channel alone is kept.
    for (long frames = 0; (frames = ov_read_float(&ogg, &planes, 4096, nullptr)) > 0;) {
        samples.insert(samples.end(), planes[0], planes[0] + frames);
    }
    ov_clear(&ogg);
    return samples;
}

} // namespace

// The pictures need the renderer, which is declared before them. `played` starts at the end of the
// sound, so there is silence until the first press.
Bare::Bare(engine::Size windowSize)
    : window(SDL_CreateWindow("Bare", 0, 0, static_cast<int>(windowSize.width),
                              static_cast<int>(windowSize.height), 0)),
      renderer(SDL_CreateRenderer(window.get(), -1, 0)), background(loadAtWindowSize("bg.jpg")),
      board(loadAtWindowSize("fret.png")), sound(decode("E.ogg")), played(sound.size()) {}

Texture Bare::loadTexture(const std::string& file) {
    Texture texture(IMG_LoadTexture(renderer.get(), pathOf(file).c_str()));
    if (!texture) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Texture Bare::loadAtWindowSize(const std::string& file) {
    const Texture full = loadTexture(file);
    SDL_BlendMode blending{};
    SDL_GetTextureBlendMode(full.get(), &blending);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    Texture fitted(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_TARGET, width, height));
    SDL_SetTextureBlendMode(fitted.get(), blending);
    // Copying without blending writes the picture's own alpha into the new texture, instead of
    // mixing it with whatever that holds. The picture's blend mode has already moved to the copy,
    // for use when that is drawn.
    SDL_SetTextureBlendMode(full.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer.get(), fitted.get());
    SDL_RenderCopy(renderer.get(), full.get(), nullptr, nullptr);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return fitted;
}

void Bare::fill(void* bare, Uint8* buffer, int bytes) {
    auto& self = *static_cast<Bare*>(bare);
    const std::span out(reinterpret_cast<float*>(buffer),
                        static_cast<std::size_t>(bytes) / sizeof(float));
    // The output is stereo with left and right interleaved, so each sample is written twice: 256
    // frames take 512 floats. Past the end of the sound the rest is filled with zeros.
    for (std::size_t left = 0; left < out.size(); left += 2) {
        out[left] = out[left + 1] = self.played < self.sound.size() ? self.sound[self.played++] : 0;
    }
}

void Bare::playOnEachPress() {
    const SDL_AudioSpec format{48000, AUDIO_F32SYS, 2, 0, 256, 0, 0, fill, this};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused, and the callback does not run until this.
    SDL_PauseAudioDevice(device, 0);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            SDL_LockAudioDevice(device);
            played = 0;
            SDL_UnlockAudioDevice(device);
        }
    }
    SDL_CloseAudioDevice(device);
}

void Bare::drawTwoPictures() {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), background.get(), nullptr, nullptr);
    SDL_RenderCopy(renderer.get(), board.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void Bare::load(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (file.ends_with(".ogg")) {
            // The samples are dropped at once, as only the work of decoding counts here.
            decode(file);
        } else {
            loadTexture(file);
        }
    }
}

} // namespace bench
