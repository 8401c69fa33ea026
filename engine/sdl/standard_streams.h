#pragma once

#include "engine/platform.h"

#include <sstream>

namespace engine::sdl {

/// The process's console, which may be closed or lose its reader without harm. To be made before
/// anything else is opened.
class StandardStreams : Pinned {
public:
    StandardStreams();
    ~StandardStreams();

    Console console();

private:
    /// Writes to a copy of standard error, which no `QuietProbe` on another thread can mute.
    struct ErrorBuffer : std::stringbuf {
        int sync() override;
        int descriptor = -1;
    };

    ErrorBuffer buffer;
    std::ostream errors{&buffer};
};

} // namespace engine::sdl
