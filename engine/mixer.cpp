/*
 * Mixes the playing sounds block by block and limits the sum. Each pass sums the block and the
 * look-ahead after it, works out gains for both, but puts out only the block. The voices advance
 * by the block alone, so the look-ahead is summed again next time. The gain carries over from one
 * block to the next.
 */
#include "engine/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t blockFrames = 256;
constexpr std::size_t lookAheadFrames = 128;
constexpr float ceiling = 0.95F;
// Even a fall from 1 to 0 fits into the look-ahead, so a ramp never has to begin in a block
// already put out.
constexpr float attackPerFrame = 1.0F / lookAheadFrames;
/// Slow enough not to follow the waves of the lowest string, which would distort them.
constexpr float releasePerFrame = 1 / (0.4F * sampleRate);

} // namespace

Mixer::Mixer()
    : sum(2 * (blockFrames + lookAheadFrames)), allowedGain(blockFrames + lookAheadFrames) {
    voices.reserve(maxVoices);
}

void Mixer::start(const Sound& sound) {
    if (voices.size() == maxVoices) {
        voices.erase(voices.begin());
    }
    voices.push_back({&sound, 0});
}

void Mixer::render(std::span<float> stereo) {
    if (voices.empty()) {
        std::ranges::fill(stereo, 0.0F);
        gain = 1;
        return;
    }
    while (stereo.size() >= 2) {
        const std::size_t frames = std::min(blockFrames, stereo.size() / 2);
        sumVoices(frames);
        limitInto(stereo.first(2 * frames));
        stereo = stereo.subspan(2 * frames);
    }
}

void Mixer::sumVoices(std::size_t frames) {
    std::ranges::fill(sum, 0.0F);
    for (Voice& voice : voices) {
        const Sound& sound = *voice.sound;
        // The subtraction cannot wrap, because voices that have reached their end are erased
        // below.
        const std::size_t count = std::min(allowedGain.size(), sound.frames() - voice.played);
        for (std::size_t frame = 0; frame < count; ++frame) {
            const std::size_t left = (voice.played + frame) * sound.channels;
            sum[2 * frame] += sound.samples[left];
            // For mono this is the left sample again, for stereo the one after it.
            sum[2 * frame + 1] += sound.samples[left + sound.channels - 1];
        }
        voice.played += frames;
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.played >= voice.sound->frames(); });
}

void Mixer::limitInto(std::span<float> stereo) {
    // Going backwards lays a ramp before each peak; going forwards recovers slowly after it.
    float allowed = 1;
    for (std::size_t frame = allowedGain.size(); frame-- > 0;) {
        const float peak =
            std::max({std::abs(sum[2 * frame]), std::abs(sum[2 * frame + 1]), ceiling});
        // A peak of 1.9 allows a gain of 0.5, so the ramp down from 1 starts 64 frames before it.
        allowed = std::min(ceiling / peak, allowed + attackPerFrame);
        allowedGain[frame] = allowed;
    }
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        // The gain drops at once to what is allowed but climbs slowly: from 0.5 back to 1 takes
        // 9600 frames, or 0.2 seconds.
        gain = std::min(allowedGain[frame], gain + releasePerFrame);
        stereo[2 * frame] = sum[2 * frame] * gain;
        stereo[2 * frame + 1] = sum[2 * frame + 1] * gain;
    }
}

} // namespace engine
