/*
 * Runs the speaker on SDL's audio drivers without real hardware and checks what it reports and
 * what reaches the output buffer. The driver is picked through the environment, which has to be
 * set before the speaker opens its device.
 */
#include "engine/sdl/speaker.h"

#include "tests/support/rig.h"
#include "tests/support/sdl_probe.h"

#include <future>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Speakers : testing::Test, TestConsole {
    TestFiles files;
};

TEST_F(Speakers, NameEachBadSampleOnceAndPlayTheOthers) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string whole = *files.read("A1.ogg");
    files.replaced = {{"B1.ogg", "rubbish"}, {"C2.ogg", whole.substr(0, whole.size() / 2)}};
    std::promise<void> sounded;
    std::once_flag once;
    const SdlProbe probe({.bufferFilled = [&](std::span<const float> buffer) {
        if (std::ranges::max(buffer) > 0.1) {
            // Many buffers may be loud enough, but setting a promise twice throws. The threshold
            // keeps silent buffers from counting as sound.
            std::call_once(once, [&] { sounded.set_value(); });
        }
    }});

    // Declared after the probe and the promise, so it is destroyed before the things its sound
    // reports to.
    sdl::Speaker speaker(files, console());
    const Lines names{"absent.ogg", "B1.ogg", "C2.ogg", "A1.ogg"};
    speaker.load(names);
    speaker.load(names);
    for (const std::string& name : names) {
        speaker.play(name);
    }

    // The names are loaded twice and then played, yet each bad one may be reported a single time.
    EXPECT_THAT(takeErrors(),
                testing::UnorderedElementsAre(HasSubstr("absent.ogg"), HasSubstr("B1.ogg"),
                                              HasSubstr("C2.ogg")));
    EXPECT_EQ(sounded.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
    // 256 frames at 48000 a second make a buffer of about 5.3 ms.
    EXPECT_EQ(std::tuple(probe.format.freq, probe.format.format, probe.format.channels,
                         probe.format.samples),
              std::tuple(48000, AUDIO_F32SYS, 2, 256));
}

TEST_F(Speakers, SayOnceThatThereIsNoDevice) {
    // No driver has this name, so SDL cannot start its audio.
    setenv("SDL_AUDIODRIVER", "none", 1);
    sdl::Speaker speaker(files, console());
    speaker.load({"A1.ogg"});
    speaker.play("A1.ogg");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No sound device")));
}

} // namespace
