/*
 * Decodes Vorbis data held in memory to interleaved float samples at the mixer's rate. The library
 * pulls its input through a callback that eats up a view of the bytes, the main loop interleaves
 * the channels, and a last step converts the rate where it differs.
 */
#include "engine/sdl/ogg.h"

#include "engine/sdl/handles.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <string_view>

namespace engine::sdl {
namespace {

std::size_t readFromView(void* into, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t bytes = rest.copy(static_cast<char*>(into), size * count);
    // The view itself is the reading position. Once it is empty, the copy gives 0 bytes, which
    // tells the library that the data has ended.
    rest.remove_prefix(bytes);
    return bytes / size;
}

std::optional<Sound> resampled(const Sound& sound, int rate) {
    const auto channels = static_cast<Uint8>(sound.channels);
    const Owned<SDL_AudioStream, SDL_FreeAudioStream> stream(
        SDL_NewAudioStream(AUDIO_F32SYS, channels, rate, AUDIO_F32SYS, channels, sampleRate));
    const auto bytesIn = static_cast<int>(sound.samples.size() * sizeof(float));
    // Without the flush, the converter would hold back the last samples and wait for more.
    if (!stream || SDL_AudioStreamPut(stream.get(), sound.samples.data(), bytesIn) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return std::nullopt;
    }
    const int bytesOut = SDL_AudioStreamAvailable(stream.get());
    Sound result{std::vector<float>(static_cast<std::size_t>(bytesOut) / sizeof(float)), channels};
    SDL_AudioStreamGet(stream.get(), result.samples.data(), bytesOut);
    return result;
}

} // namespace

std::optional<Sound> decodeOgg(const std::string& bytes) {
    std::string_view rest = bytes;
    OggVorbis_File file;
    // With no seek callback, the library reads straight from front to back. The view must outlive
    // `file`, which keeps its address.
    if (ov_open_callbacks(&rest, &file, nullptr, 0, {readFromView, nullptr, nullptr, nullptr}) !=
        0) {
        return std::nullopt;
    }
    const Owned<OggVorbis_File, ov_clear> closer(&file);
    // A copy, because a chained file can change the library's own record while it is read.
    const vorbis_info format = *ov_info(&file, -1);

    // Of more than two channels, the first two are kept.
    Sound sound{{}, format.channels == 1 ? 1U : 2U};
    // Room for a whole note: growing by steps would touch four times the memory that it needs.
    sound.samples.reserve(3 * sound.channels * sampleRate);
    float** planes = nullptr;
    while (const long frames = ov_read_float(&file, &planes, 4096, nullptr)) {
        // A negative count means a gap or damage in the data.
        if (frames < 0 || ov_info(&file, -1)->channels != format.channels) {
            return std::nullopt;
        }
        for (long frame = 0; frame < frames; ++frame) {
            for (std::size_t channel = 0; channel < sound.channels; ++channel) {
                sound.samples.push_back(planes[channel][frame]);
            }
        }
    }
    // The last page of a whole stream carries an end mark. A file cut between pages decodes
    // without an error but lacks it.
    if (sound.samples.empty() || ogg_stream_eos(&file.os) == 0) {
        return std::nullopt;
    }
    if (format.rate != sampleRate) {
        return resampled(sound, static_cast<int>(format.rate));
    }
    return sound;
}

} // namespace engine::sdl
