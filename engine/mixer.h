#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

inline constexpr int sampleRate = 48000;

/// Decoded sound at `sampleRate`: mono, or stereo with the channels interleaved.
struct Sound {
    std::vector<float> samples;
    std::size_t channels = 1;

    std::size_t frames() const { return samples.size() / channels; }
};

/// Sums the sounds that play, and turns the sum down just ahead of any peak that would clip. All
/// sounds are known in advance, so looking ahead delays nothing. No call allocates.
class Mixer {
public:
    /// Enough for six-note chords tapped ten times a second, each ringing for three seconds.
    static constexpr std::size_t maxVoices = 192;

    Mixer();

    /// The sound must outlast its playing. If all voices are busy, the oldest gives way.
    void start(const Sound& sound);
    void start(const Sound&&) = delete;
    void stopAll() { voices.clear(); }

    /// Fills `stereo` with the next interleaved frames.
    void render(std::span<float> stereo);

private:
    struct Voice {
        const Sound* sound;
        std::size_t played;
    };

    void sumVoices(std::size_t frames);
    void limitInto(std::span<float> stereo);

    std::vector<Voice> voices;
    std::vector<float> sum;
    std::vector<float> allowedGain;
    float gain = 1;
};

} // namespace engine
