/*
 * Decodes the app's sound files and measures their pitch, attack, loudness and decay, then checks
 * that full chords stay within range in the mixer. Single sounds are judged by their left channel,
 * cut into spans of milliseconds. The pitch is found by trying many frequencies around the
 * expected one and taking the one that sounds strongest.
 */
#include "engine/sdl/ogg.h"
#include "lesson/samples.h"
#include "tests/support/pitch.h"
#include "tests/support/rig.h"

#include <ogg/ogg.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

using namespace engine;
using namespace support;

namespace {

using Wave = std::span<const float>;

// Multiplies first, since 3 / 1000 in whole numbers would already be 0.
constexpr std::size_t frames(std::size_t milliseconds) { return milliseconds * sampleRate / 1000; }

// A file that is missing or cannot be decoded makes `value` throw, which fails the test.
Sound decoded(const std::string& name) {
    return sdl::decodeOgg(TestFiles().read(name + ".ogg").value()).value();
}

std::vector<float> leftChannel(const Sound& sound) {
    std::vector<float> left;
    for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
        // The channels are interleaved, so the left sample of a frame is its first; this holds for
        // mono too.
        left.push_back(sound.samples[frame * sound.channels]);
    }
    return left;
}

double peak(Wave wave) { return std::max(std::ranges::max(wave), -std::ranges::min(wave)); }

// The mean square on a logarithmic scale: a constant 0.5 gives 0.25, or about -6 dB. Pure silence
// gives minus infinity, which still compares correctly with a limit.
double decibels(Wave wave) {
    const double energy = std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(wave.size()));
}

/// How strongly `hertz` sounds in the wave, under a smooth window.
double strength(Wave wave, double hertz) {
    // One sample in eight saves work. The sums are only compared with each other, so their smaller
    // size does not matter.
    constexpr std::size_t stride = 8;
    const double turn = std::numbers::pi / static_cast<double>(wave.size());
    std::complex<double> sum;
    for (std::size_t at = 0; at < wave.size(); at += stride) {
        const auto n = static_cast<double>(at);
        // The squared sine fades the wave in and out, so that its cut ends do not blur the result.
        // Turning each sample by the tested frequency makes that frequency add up while others
        // largely cancel out.
        sum += std::pow(std::sin(turn * n), 2) * wave[at] *
               std::polar(1.0, 2 * std::numbers::pi * hertz * n / sampleRate);
    }
    return std::abs(sum);
}

int centsOff(Wave wave, double hertz) {
    std::map<double, int> byStrength;
    for (int cents = -25; cents <= 25; ++cents) {
        // The map sorts by strength, so its last entry holds the best match. A result of 25 or -25
        // may mean that the true pitch lies further out still.
        byStrength[strength(wave, hertz * std::exp2(cents / 1200.0))] = cents;
    }
    return byStrength.rbegin()->second;
}

TEST(Samples, EveryNoteIsInTunePromptEvenAndEndsInSilence) {
    Lines names{"F#4", "G4"};
    std::ranges::transform(lesson::sampleSets().at("sampleSet38"), std::back_inserter(names),
                           &lesson::Sample::name);
    // The slap has no pitch to check and has a test of its own.
    std::erase(names, "slap");
    std::vector<double> levels;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = leftChannel(decoded(name));
        const Wave wave = samples;
        ASSERT_GE(wave.size(), frames(2000));
        EXPECT_LE(wave.size(), frames(3000));
        // Pitch 5 stands for 110 Hz and each 12 steps double it, so pitch 17 is expected at 220
        // Hz.
        EXPECT_LE(std::abs(centsOff(wave.first(frames(1000)),
                                    110 * std::exp2((pitchOf(name) - 5) / 12.0))),
                  2);
        // The note must reach a tenth of its peak within 3 ms, or a tap would seem to sound late.
        EXPECT_GE(peak(wave.first(frames(3))), peak(wave) / 10);
        EXPECT_GT(decibels(wave.subspan(frames(1900), frames(100))), -65) << "still rings";
        EXPECT_LT(peak(wave.last(frames(10))), 0.001);
        levels.push_back(decibels(wave.first(frames(300))));
    }
    EXPECT_LE(std::ranges::max(levels) - std::ranges::min(levels), 4);
    EXPECT_GT(std::ranges::min(levels), -22);
}

TEST(Samples, OneOfAnotherRateIsResampled) {
    // The first page of the file, 28 bytes of header and 30 of body, now claims 24,000 Hz.
    std::string file = TestFiles().read("A2.ogg").value().replace(40, 2, "\xC0\x5D");
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    ogg_page page{bytes, 28, bytes + 28, 30};
    // An Ogg page carries a checksum over its header and body. Without a new one, the changed page
    // would be rejected as damaged. `page` points into `file`, so the string itself is updated.
    ogg_page_checksum_set(&page);

    const std::vector<float> samples = leftChannel(sdl::decodeOgg(file).value());
    ASSERT_NEAR(static_cast<double>(samples.size()) / static_cast<double>(decoded("A2").frames()),
                2, 0.01);
    // At half the rate everything sounds an octave lower, so a note heard here at 110 Hz is one
    // that otherwise sounds at 220 Hz. It also lasts twice as long, hence the span of two seconds.
    EXPECT_LE(std::abs(centsOff(Wave(samples).first(frames(2000)), 110)), 2);
}

TEST(Samples, TheSlapIsAShortHit) {
    const std::vector<float> samples = leftChannel(decoded("slap"));
    const Wave wave = samples;
    EXPECT_LT(wave.size(), frames(400));
    EXPECT_GT(peak(wave.first(frames(20))), 0.4);
    // `subspan` needs a sound of at least 120 ms.
    EXPECT_LT(peak(wave.subspan(frames(120))), 0.05);
}

TEST(Samples, FullChordsTenTimesASecondDoNotClip) {
    std::vector<Sound> chord;
    std::ranges::transform(Lines{"E", "B1", "E2", "G#2", "B2", "E3"}, std::back_inserter(chord),
                           decoded);
    Mixer mixer;
    std::vector<float> tenth(2 * frames(100));
    // Each round starts six notes and renders a tenth of a second. Notes of two seconds would thus
    // pile up some twenty chords deep, unless the mixer drops voices.
    for (int taps = 0; taps < 40; ++taps) {
        for (const Sound& note : chord) {
            mixer.start(note);
        }
        mixer.render(tenth);
        ASSERT_LT(peak(tenth), 1);
        // Keeps the mixer from passing the check above by turning everything down too far.
        ASSERT_GT(decibels(tenth), -18);
    }
}

} // namespace
