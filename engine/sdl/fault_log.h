#pragma once

#include "engine/platform.h"

#include <set>

namespace engine::sdl {

/// Names each file that cannot be used, once, however often it is wanted.
class FaultLog {
public:
    explicit FaultLog(Console console) : console(console) {}

    void report(const std::string& file) {
        if (reported.insert(file).second) {
            console.error(file + ": the file is missing or damaged");
        }
    }

private:
    Console console;
    std::set<std::string> reported;
};

} // namespace engine::sdl
