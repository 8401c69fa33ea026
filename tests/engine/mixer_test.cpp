/*
 * Renders small hand-made sounds and compares the samples that come out, for plain mixing, for the
 * turning down of peaks and for the limit on voices. The output has left and right in turn, so two
 * floats make one frame.
 */
#include "engine/mixer.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using testing::ElementsAre;

TEST(Mixer, PlaysQuietSoundsAtOnceUnchangedAndOverThemselves) {
    const Sound mono{{0.125F, 0.25F, 0.5F}, 1};
    const Sound stereo{{0.0F, 0.0625F}, 2};
    Mixer mixer;
    std::vector<float> first(2);
    std::vector<float> rest(8);
    mixer.start(mono);
    mixer.start(stereo);
    mixer.render(first);
    mixer.start(mono);
    mixer.render(rest);
    EXPECT_THAT(first, ElementsAre(0.125, 0.1875));
    // The second mono sound starts one frame behind the first: 0.25 + 0.125, then 0.5 + 0.25, then
    // 0.5 alone, then silence.
    EXPECT_THAT(rest, ElementsAre(0.375, 0.375, 0.75, 0.75, 0.5, 0.5, 0, 0));
}

TEST(Mixer, TurnsDownSmoothlyBeforeAPeakEvenAcrossBuffersAndRecoversAfterIt) {
    // A steady tone on the left shows the gain; the right leaps just after a buffer's start.
    Sound sound{{}, 2};
    for (int frame = 0; frame < sampleRate / 2; ++frame) {
        sound.samples.insert(sound.samples.end(), {0.5F, frame == 257 ? 4.0F : 0.0F});
    }
    Mixer mixer;
    mixer.start(sound);
    std::vector<float> out(sound.samples.size());
    mixer.render(out);
    EXPECT_LT(out[2 * 257 + 1], 1);
    // Steps by two to compare left samples only. A sudden change of gain would show as a jump in
    // the steady tone.
    for (std::size_t left = 2; left < out.size(); left += 2) {
        ASSERT_LT(std::abs(out[left] - out[left - 2]), 0.005) << "frame " << left / 2;
    }
    // By the end, the gain must be back at exactly 1.
    EXPECT_EQ(out[out.size() - 2], 0.5);
}

TEST(Mixer, TheOldestVoiceGivesWay) {
    const Sound oldest{{0.5F}, 1};
    const Sound silence{{0.0F}, 1};
    const Sound newest{{0.25F}, 1};
    Mixer mixer;
    mixer.start(oldest);
    // Counts from 1 because `oldest` already has a voice. `newest` is then one too many, and if
    // nothing gave way the sum would be 0.75.
    for (std::size_t voice = 1; voice < Mixer::maxVoices; ++voice) {
        mixer.start(silence);
    }
    mixer.start(newest);
    std::vector<float> out(2);
    mixer.render(out);
    EXPECT_THAT(out, ElementsAre(0.25, 0.25));
}
