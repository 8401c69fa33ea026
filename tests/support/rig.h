#pragma once

#include "app/app.h"
#include "app/config.h"
#include "engine/sdl/asset_files.h"
#include "tests/support/places.h"

#include <gmock/gmock.h>

#include <sstream>

namespace engine {
std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, const Box& box);
} // namespace engine

namespace support {

using Lines = std::vector<std::string>;
/// Each marker's picture and centre.
using Markers = std::vector<std::pair<std::string, engine::Point>>;

/// The shipped assets, any of which a test may replace or take away.
struct TestFiles : engine::Files {
    std::optional<std::string> read(const std::string& name) const override;

    engine::sdl::AssetFiles shipped;
    std::map<std::string, std::optional<std::string>> replaced;
};

struct TestConsole {
    engine::Console console() { return {logged, reported}; }
    /// These give the lines written since they were last asked.
    Lines takeLog();
    Lines takeErrors();

    std::ostringstream logged;
    std::ostringstream reported;
};

struct TestScreen : engine::Screen {
    engine::Size measure(const engine::TextLook& text) override;
    void prepare(const std::string&, engine::Size, const engine::Viewport&) override {}
    void hideStatusBar() override { statusBarHidden = true; }

    bool statusBarHidden = false;
};

struct TestAudio : engine::Audio {
    void load(const Lines& files) override { loaded = files; }
    /// Fails the test unless the file is among those last loaded.
    void play(const std::string& file) override;

    Lines loaded;
    Lines played;
};

/// The real app without a display or a sound card, on a clock that the test drives. Places are in
/// content units.
struct Rig : TestConsole {
    explicit Rig(engine::Size content = app::config::landscape);

    void wait(double milliseconds);
    /// Until fades and glides are over, and ads have loaded.
    void settle() { wait(1200); }

    void touch(engine::Phase phase, engine::Point point, engine::FingerId finger = 0);
    void tap(engine::Point point);
    /// Comes to rest before lifting, so that nothing glides on.
    void drag(engine::Point from, engine::Point to);

    /// Scrolls the menu from its top to the entry, counted from 1, and taps it.
    void openEntry(int entry);
    void leaveLesson();

    std::string scene() const { return engine.scenes.currentKey(); }
    Lines takePlayed() { return std::exchange(audio.played, {}); }

    /// The pictures and texts on the screen, bottom to top.
    Lines shown() const;
    bool shows(const std::string& name) const;
    /// Throws unless that picture or text is on the screen.
    engine::Box boxOf(const std::string& name) const;
    /// The markers on the screen, bottom to top.
    Markers markers() const;

    TestFiles files;
    TestScreen screen;
    TestAudio audio;
    app::App app;
    engine::Engine& engine = app.engine;
};

/// A lesson file for `song01` with the given numbered steps, which begin on line 8.
std::string lessonWith(const Lines& steps);

/// How long the random tests run: `inCi`, unless FRETSTEP_ROUNDS says otherwise.
int randomRounds(int inCi);

} // namespace support
