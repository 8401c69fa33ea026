/*
 * Gives the app a screen, sound, console and files that a test can inspect, and turns gestures
 * into engine touches. Points go from content units through the current viewport to pixels;
 * results come back from engine.frame(), whose sprites are named by their picture file or text.
 * The clock moves through wait(), so a tap takes no time, and its effects may need settle() before
 * they show.
 */
#include "tests/support/rig.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.size.width << " x " << box.size.height << " at " << box.centre;
}

} // namespace engine

namespace support {

using namespace engine;

namespace {

// Emptying the stream leaves just newer lines for the next call. A last line without a newline
// still counts, and an empty stream gives no lines.
Lines takeLines(std::ostringstream& stream) {
    std::istringstream text(stream.str());
    stream.str("");
    Lines lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string nameOf(const Sprite& sprite) {
    if (const auto* picture = std::get_if<PictureLook>(&sprite.look)) {
        return picture->file;
    }
    const auto* text = std::get_if<TextLook>(&sprite.look);
    return text != nullptr ? text->text : "";
}

} // namespace

std::optional<std::string> TestFiles::read(const std::string& name) const {
    // A name mapped to nullopt gives nullopt, as for an absent file, and does not fall back to the
    // shipped one.
    return replaced.contains(name) ? replaced.at(name) : shipped.read(name);
}

Lines TestConsole::takeLog() { return takeLines(logged); }
Lines TestConsole::takeErrors() { return takeLines(reported); }

Size TestScreen::measure(const TextLook& text) {
    // Simple metrics that need no font: ten bytes at size 40 measure 200 by 48.
    return {static_cast<double>(text.text.size()) * text.font.size / 2, text.font.size * 1.2};
}

void TestAudio::play(const std::string& file) {
    // This fails the test without ending it, so the file is still recorded as played.
    EXPECT_THAT(loaded, testing::Contains(file));
    played.push_back(file);
}

// The app is given screen, audio and files, so it has to stay declared after them.
Rig::Rig(Size content) : app({screen, audio, files, console()}, {content, content}) {}

void Rig::wait(double milliseconds) { engine.advanceTo(engine.clock.now() + Millis(milliseconds)); }

void Rig::touch(Phase phase, Point point, FingerId finger) {
    engine.touch(finger, phase, engine.viewport().toPixel(point));
}

void Rig::tap(Point point) {
    touch(Phase::began, point);
    touch(Phase::ended, point);
}

void Rig::drag(Point from, Point to) {
    touch(Phase::began, from);
    touch(Phase::moved, to);
    wait(200);
    touch(Phase::ended, to);
}

// Eight entries, 100 apart, match one drag of 800. Entry 10 takes one drag and is then tapped at
// 250 + 100 = 350.
void Rig::openEntry(int entry) {
    const int screensDown = (entry - 1) / 8;
    for (int drags = 0; drags < screensDown; ++drags) {
        drag({2000, 1000}, {2000, 200});
    }
    tap(at::firstEntry + Point{0, (entry - 1) % 8 * 100.0});
    settle();
}

void Rig::leaveLesson() {
    tap(at::backButton);
    tap(at::yes);
    settle();
}

Lines Rig::shown() const {
    Lines names;
    std::ranges::transform(engine.frame(), std::back_inserter(names), nameOf);
    std::erase(names, "");
    return names;
}

bool Rig::shows(const std::string& name) const { return std::ranges::count(shown(), name) > 0; }

Box Rig::boxOf(const std::string& name) const {
    // Kept in a local because the iterator points into it. Of several sprites with the same name,
    // the lowest is found.
    const Frame frame = engine.frame();
    const auto sprite = std::ranges::find(frame, name, nameOf);
    if (sprite == frame.end()) {
        throw std::runtime_error(name + " is not on the screen");
    }
    return sprite->box;
}

Markers Rig::markers() const {
    static const std::set<std::string> images{"zero.png", "one.png", "two.png", "three.png",
                                              "four.png", "hm.png",  "mute.png"};
    Markers found;
    for (const Sprite& sprite : engine.frame()) {
        if (images.contains(nameOf(sprite))) {
            found.emplace_back(nameOf(sprite), sprite.box.centre);
        }
    }
    return found;
}

std::string lessonWith(const Lines& steps) {
    // Seven header lines come before the steps; another would shift the line numbers that tests
    // expect in errors.
    std::string text = "sceneKey song01\nstepCount " + std::to_string(steps.size()) +
                       "\nsampleSet sampleSet34\nmarkerSet markerSet10\nboardImage fret.png"
                       "\nextraSpots 77\nhidesBannerOnLeave true\n";
    for (const std::string& step : steps) {
        text += step + "\n";
    }
    return text;
}

int randomRounds(int inCi) {
    const char* rounds = std::getenv("FRETSTEP_ROUNDS");
    // A value that does not start with a number makes stoi throw.
    return rounds != nullptr ? std::stoi(rounds) : inCi;
}

} // namespace support
