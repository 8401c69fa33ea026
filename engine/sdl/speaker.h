#pragma once

#include "engine/mixer.h"
#include "engine/platform.h"
#include "engine/sdl/fault_log.h"
#include "engine/sdl/handles.h"

#include <map>

namespace engine::sdl {

/// The sound device. A file is decoded once and kept, so it costs nothing to load again and its
/// notes ring out whatever becomes of the scene that started them. Without a device, the speaker
/// says so once and stays silent.
class Speaker : public Audio {
public:
    Speaker(const Files& files, Console console);
    ~Speaker() override;

    void load(const std::vector<std::string>& names) override;
    void play(const std::string& file) override;

private:
    void open();

    const Files& files;
    FaultLog faults;
    /// A file that could not be decoded has an empty sound.
    std::map<std::string, Sound> sounds;
    Mixer mixer;
    std::optional<Service> service;
    SDL_AudioDeviceID device = 0;
};

} // namespace engine::sdl
