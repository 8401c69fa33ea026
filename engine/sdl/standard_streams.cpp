#include "engine/sdl/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace engine::sdl {

StandardStreams::StandardStreams() {
    std::signal(SIGPIPE, SIG_IGN);
    // The number of a closed stream would go to the next socket, and our lines with it.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) {
            open("/dev/null", O_RDWR);
        }
    }
    buffer.descriptor = dup(STDERR_FILENO);
}

StandardStreams::~StandardStreams() { close(buffer.descriptor); }

Console StandardStreams::console() { return {std::cout, errors}; }

int StandardStreams::ErrorBuffer::sync() {
    const std::string line = str();
    str("");
    return write(descriptor, line.data(), line.size()) < 0 ? -1 : 0;
}

} // namespace engine::sdl
