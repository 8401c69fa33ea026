/*
 * Plays decoded sounds through an SDL audio device, whose callback pulls samples from the mixer on
 * a thread of SDL's own. A file has to be loaded before it is played, or its note is dropped.
 * While there is no device, notes gather in the mixer and a single background search tries to open
 * one. The mutex keeps that search apart from callers, and SDL's device lock keeps callers apart
 * from the callback.
 */
#include "engine/sdl/speaker.h"

#include "engine/sdl/background.h"
#include "engine/sdl/ogg.h"
#include "engine/sdl/quiet_probe.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine::sdl {
namespace {

constexpr Uint16 bufferFrames = 256;
/// Each thread has a heap of its own to fill, which costs more than it gains where cores are few.
constexpr std::size_t mostDecoders = 4;
/// The notes that wait for a device still sound if it opens within this time.
constexpr std::chrono::milliseconds longestWait{300};

void fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

Speaker::Speaker(const Files& files, Console console) : files(files), console(console) {
    device = open();
    if (device == 0) {
        console.error(std::string("No sound device, going on in silence: ") + SDL_GetError());
    } else {
        SDL_PauseAudioDevice(device, 0);
    }
}

Speaker::~Speaker() {
    // The search uses this object and may still set `device`, so it has to end before the device
    // is tested.
    if (search.valid()) {
        search.wait();
    }
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
}

SDL_AudioDeviceID Speaker::open() {
    const QuietProbe quiet;
    if (!service.emplace(SDL_INIT_AUDIO).running()) {
        return 0;
    }
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = bufferFrames;
    format.callback = fill;
    format.userdata = &mixer;
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

void Speaker::reopen() {
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    // Opened without holding the guard, so that notes can be started meanwhile.
    const SDL_AudioDeviceID found = open();
    const std::scoped_lock lock(guard);
    // An opening that took 200 ms keeps the waiting notes, one of 400 ms drops them. The device is
    // still paused, so the callback cannot be reading the mixer.
    if (found == 0 || std::chrono::steady_clock::now() > deadline) {
        mixer.stopAll();
    }
    device = found;
    searching = false;
    SDL_PauseAudioDevice(device, 0);
}

void Speaker::checkDevice() {
    const std::scoped_lock lock(guard);
    if (device != 0 && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) {
        // Closing comes first: after it the callback no longer runs, so the mixer can be emptied
        // without the device lock.
        SDL_CloseAudioDevice(std::exchange(device, 0));
        mixer.stopAll();
        console.error("The sound device is gone, going on in silence until there is one again");
    }
}

void Speaker::load(const std::vector<std::string>& names) {
    std::vector<decltype(sounds)::iterator> wanted;
    for (const std::string& name : names) {
        if (const auto [entry, isNew] = sounds.try_emplace(name); isNew) {
            wanted.push_back(entry);
        }
    }
    // Each worker draws the next index until they run out, so no two write to the same entry. Six
    // new files keep four threads busy, which share the last two.
    std::atomic<std::size_t> next = 0;
    const auto decodeSome = [&] {
        for (std::size_t at = next++; at < wanted.size(); at = next++) {
            auto& [name, sound] = *wanted[at];
            sound = decodeOgg(files.read(name).value_or("")).value_or(Sound{});
        }
    };
    std::vector<std::future<void>> decoders(std::min(wanted.size(), mostDecoders));
    std::ranges::generate(decoders, [&] { return inBackground(decodeSome); });
    std::ranges::for_each(decoders, &std::future<void>::get);
    for (const auto& entry : wanted) {
        if (entry->second.samples.empty()) {
            faults.report(entry->first);
        }
    }
}

void Speaker::play(const std::string& file) {
    const auto sound = sounds.find(file);
    if (sound == sounds.end()) {
        return;
    }
    // Called before the lock is taken, since it locks the same mutex, which is not recursive.
    checkDevice();
    const std::scoped_lock lock(guard);
    SDL_LockAudioDevice(device);
    mixer.start(sound->second);
    SDL_UnlockAudioDevice(device);
    if (device == 0 && !std::exchange(searching, true)) {
        search = inBackground([this] { reopen(); });
    }
}

} // namespace engine::sdl
