#pragma once

#include "engine/frame.h"
#include "engine/pinned.h"
#include "engine/viewport.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Screen : Pinned {
public:
    virtual ~Screen() = default;

    /// The size of one line of text in content units.
    virtual Size measure(const TextLook& text) = 0;
    /// A hint that the picture will be wanted at this size, in content units, before long.
    virtual void prepare(const std::string& file, Size size, const Viewport& viewport) = 0;
    virtual void hideStatusBar() = 0;
};

class Audio : Pinned {
public:
    virtual ~Audio() = default;

    /// Makes the files ready to play. One that cannot be loaded is reported and stays silent.
    virtual void load(const std::vector<std::string>& files) = 0;
    /// Starts a loaded file at once. It plays to its end, beside all else that sounds.
    virtual void play(const std::string& file) = 0;
};

/// The files that ship with the app.
class Files : Pinned {
public:
    virtual ~Files() = default;

    /// May be called from several threads at once.
    virtual std::optional<std::string> read(const std::string& name) const = 0;
};

class Console {
public:
    Console(std::ostream& logs, std::ostream& errors) : logs(&logs), errors(&errors) {}

    void log(std::string_view line) const { *logs << line << std::endl; }
    void error(std::string_view line) const { *errors << line << std::endl; }

private:
    std::ostream* logs;
    std::ostream* errors;
};

/// What the engine needs of the device that it runs on.
struct Platform {
    Screen& screen;
    Audio& audio;
    const Files& files;
    Console console;
};

} // namespace engine
