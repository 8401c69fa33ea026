/*
 * Points standard error at the null device for as long as the object lives, then puts a saved
 * duplicate of the old one back.
 */
#include "engine/sdl/quiet_probe.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

QuietProbe::QuietProbe() : savedErrors(dup(STDERR_FILENO)) {
    if (const int sink = open("/dev/null", O_WRONLY); sink >= 0) {
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
}

QuietProbe::~QuietProbe() {
    if (savedErrors >= 0) {
        dup2(savedErrors, STDERR_FILENO);
        close(savedErrors);
    }
}

} // namespace engine::sdl
