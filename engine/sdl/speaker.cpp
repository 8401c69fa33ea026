#include "engine/sdl/speaker.h"

#include "engine/sdl/background.h"
#include "engine/sdl/ogg.h"
#include "engine/sdl/quiet_probe.h"

namespace engine::sdl {
namespace {

constexpr Uint16 bufferFrames = 256;

void fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

} // namespace

Speaker::Speaker(const Files& files, Console console) : files(files), faults(console) {
    open();
    if (device == 0) {
        console.error(std::string("No sound device, going on in silence: ") + SDL_GetError());
    }
}

Speaker::~Speaker() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
}

void Speaker::open() {
    const QuietProbe quiet;
    if (!service.emplace(SDL_INIT_AUDIO).running()) {
        return;
    }
    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = bufferFrames;
    format.callback = fill;
    format.userdata = &mixer;
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    }
}

void Speaker::load(const std::vector<std::string>& names) {
    std::map<std::string, std::future<std::optional<Sound>>> decoding;
    for (const std::string& name : names) {
        if (!sounds.contains(name)) {
            decoding[name] = inBackground([&] { return decodeOgg(files.read(name).value_or("")); });
        }
    }
    for (auto& [name, result] : decoding) {
        std::optional<Sound> sound = result.get();
        if (!sound) {
            faults.report(name);
        }
        sounds.emplace(name, std::move(sound).value_or(Sound{}));
    }
}

void Speaker::play(const std::string& file) {
    const auto sound = sounds.find(file);
    if (device != 0 && sound != sounds.end()) {
        SDL_LockAudioDevice(device);
        mixer.start(sound->second);
        SDL_UnlockAudioDevice(device);
    }
}

} // namespace engine::sdl
