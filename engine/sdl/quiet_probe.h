#pragma once

#include "engine/pinned.h"

namespace engine::sdl {

/// Mutes standard error while it lives. As SDL tries one driver after another, the system's
/// libraries complain there at length about devices that the user never asked for.
class QuietProbe : Pinned {
public:
    QuietProbe();
    ~QuietProbe();

private:
    int savedErrors;
};

} // namespace engine::sdl
