#pragma once

#include "engine/mixer.h"
#include "engine/platform.h"
#include "engine/sdl/fault_log.h"
#include "engine/sdl/handles.h"

#include <future>
#include <map>
#include <mutex>

namespace engine::sdl {

/// The sound device. A file is decoded once and kept, so it costs nothing to load again and its
/// notes ring out whatever becomes of the scene that started them. Without a device, the speaker
/// says so once, and each note has it look for one in the background.
class Speaker : public Audio {
public:
    Speaker(const Files& files, Console console);
    ~Speaker() override;

    void load(const std::vector<std::string>& names) override;
    void play(const std::string& file) override;

    /// Reports and closes a device that has been lost.
    void checkDevice();

private:
    /// A paused device, or 0.
    SDL_AudioDeviceID open();
    void reopen();

    const Files& files;
    Console console;
    FaultLog faults{console};
    /// A file that could not be decoded has an empty sound.
    std::map<std::string, Sound> sounds;
    Mixer mixer;
    std::optional<Service> service;
    /// Guards `device`, `searching` and the mixer against the search.
    std::mutex guard;
    SDL_AudioDeviceID device = 0;
    bool searching = false;
    std::future<void> search;
};

} // namespace engine::sdl
