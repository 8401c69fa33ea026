// Measures the real app beside a bare SDL program, in one run, and prints each pair.

#include "app/sdl_app.h"
#include "bench/bare.h"
#include "engine/sdl/asset_files.h"
#include "lesson/samples.h"
#include "scenes/song_list.h"
#include "tests/support/places.h"
#include "tests/support/sdl_probe.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace engine;
using namespace support;
using bench::Bare;
using std::this_thread::sleep_for;
using Times = std::vector<Millis>;

Millis now() { return std::chrono::steady_clock::now().time_since_epoch(); }

Millis timed(const std::function<void()>& work) {
    const Millis start = now();
    work();
    return now() - start;
}

// Picks a value that was measured, with no interpolation: of 400 times, rank 99 takes index 399 *
// 99 / 100 = 395, which leaves four slower ones out. Rank 100 gives the slowest. An empty list
// throws.
double percentile(Times times, std::size_t rank) {
    std::ranges::sort(times);
    return times.at((times.size() - 1) * rank / 100).count();
}

void report(const char* what, double app, double baseline, const char* goal) {
    std::printf("%-46s %9.2f %9.2f %7.2f   %s\n", what, app, baseline, app / baseline, goal);
    std::fflush(stdout);
}

/// The real app, past its start-up. Between runs of its loop, the clock can be driven by hand.
struct Subject {
    // Longer than the app's two-second banner delay.
    Subject() { wait(3000); }

    // Moves the engine's time on by hand, so no real time is spent waiting.
    void wait(double milliseconds) { engine.advanceTo(engine.clock.now() + Millis(milliseconds)); }
    void draw() { real.window.show(engine.frame(), engine.viewport()); }
    Point pixel(Point point) const { return engine.viewport().toPixel(point); }

    void tap(Point point) {
        engine.touch(0, Phase::began, pixel(point));
        engine.touch(0, Phase::ended, pixel(point));
    }

    /// Gives the time up to the first frame of the fade.
    Millis open(const std::string& key) {
        const Millis time = timed([&] {
            engine.scenes.gotoScene(key, Effect::crossFade);
            engine.scenes.removeScene("menu");
            draw();
        });
        // Outside the timed part, so that the rest of the fade does not count.
        wait(1000);
        return time;
    }

    // Goes back as a user would: the back button, the answer to its question, then the button that
    // closes the tip.
    void leave() {
        tap(at::backButton);
        draw();
        tap(at::yes);
        wait(1000);
        draw();
        tap(at::closeTip);
    }

    // The app holds on to the files and the log, so both are declared before it and destroyed
    // after it. Ordinary messages go nowhere, while errors still reach the terminal.
    const sdl::AssetFiles files;
    std::ofstream log{"/dev/null"};
    app::SdlApp real{files, Console(log, std::cerr)};
    Engine& engine = real.app.engine;
};

Size windowSize() { return app::windowSettings().size; }

/// Runs `loop` while another thread plays the user, and ends it when that is done.
void whileRunning(const std::function<void()>& loop, const std::function<void()>& user) {
    // The loop stays on the calling thread. The pause gives it time to start before the first
    // input, and the posted quit event makes it return, after which leaving the scope joins the
    // thread.
    const std::jthread thread([&] {
        sleep_for(Millis(300));
        user();
        post(SDL_QUIT);
    });
    loop();
}

void postClick(Point pixel) {
    postMouse(SDL_MOUSEBUTTONDOWN, pixel);
    postMouse(SDL_MOUSEBUTTONUP, pixel);
}

/// Sends the slider back to the start, so that the next tap runs step 1 and has a frame to draw.
void postRewind(const Subject& subject) {
    postClick(subject.pixel(at::slider(100)));
    postClick(subject.pixel(at::slider(-1)));
}

// Times a click from just before it is posted until the audio callback fills the first buffer
// after a sound has started. The click comes from the user thread and the times from the probe,
// hence the atomics. The baseline and the app go through the same `measure`.
void touchToSound() {
    std::atomic<bool> started = false;
    std::atomic<Millis> heard;
    const SdlProbe probe({.bufferFilled =
                              [&](std::span<const float>) {
                                  // Buffers filled before the sound starts do not count, and later
                                  // ones leave the first time as it is. Zero stands for "not heard
                                  // yet".
                                  if (started && heard.load() == Millis{}) {
                                      heard = now();
                                  }
                              },
                          .soundStarted = [&] { started = true; }});
    const auto measure = [&](Point button, const std::function<void()>& prepare,
                             const std::function<void()>& loop) {
        Times times;
        // The fixed seed gives each measurement the same sequence of pauses. They spread over 16
        // ms, about one frame at 60 frames per second, so that the clicks do not keep meeting a
        // frame at the same point.
        std::mt19937 random(1);
        whileRunning(loop, [&] {
            while (times.size() < 400) {
                prepare();
                sleep_for(Millis(std::uniform_real_distribution(40.0, 56.0)(random)));
                // This has to be cleared before `heard`: the other way round, a buffer filled
                // between the two steps would record a time that belongs to the previous sound.
                started = false;
                heard = Millis{};
                const Millis pressed = now();
                postClick(button);
                // Polling this coarsely costs no precision, as the callback has noted the time
                // itself. The loop goes on until a sound is heard.
                do {
                    sleep_for(Millis(30));
                } while (heard.load() == Millis{});
                times.push_back(heard.load() - pressed);
            }
        });
        return percentile(times, 99);
    };

    // The bare program lives only inside this lambda, so its window and audio device are closed
    // before the app opens its own.
    const double baseline = [&] {
        Bare bare(windowSize());
        return measure(
            {}, [] {}, [&] { bare.playOnEachPress(); });
    }();
    Subject subject;
    subject.open("song12"); // opens with six notes at once
    const auto measureApp = [&] {
        return measure(
            subject.pixel(at::playButton), [&] { postRewind(subject); },
            [&] { subject.real.loop.run(); });
    };
    report("Touch to first sample, p99 (ms)", measureApp(), baseline, "at most 1.2");

    // A touch that comes while a frame is being drawn has to wait for it.
    const Lifetime drift;
    subject.engine.clock.tween(drift, std::chrono::hours(1), [&, frame = 0](double) mutable {
        // Gives 2, 4, up to 12, then 0 and round again, so the position differs from one frame to
        // the next and there is something new to draw.
        subject.engine.stage.position.x = 2 * (++frame % 7);
    });
    report("The same while frames are being drawn (ms)", measureApp(), baseline, "");
}

void strum() {
    constexpr int strums = 60;
    constexpr Millis gap{40};
    Times starts;
    const SdlProbe probe({.soundStarted = [&] { starts.push_back(now()); }});
    Subject subject;
    subject.open("song16"); // opens with six notes, each a gap after the last
    whileRunning([&] { subject.real.loop.run(); },
                 [&] {
                     for (int count = 0; count < strums; ++count) {
                         postRewind(subject);
                         sleep_for(Millis(50));
                         postClick(subject.pixel(at::playButton));
                         // The sixth note is due 5 * 40 = 200 ms after the first, so 240 ms lets
                         // the strum finish before the next rewind.
                         sleep_for(6 * gap);
                     }
                 });

    Times late;
    Times overslept;
    for (std::size_t note = 0; note < starts.size(); ++note) {
        // Starts come in groups of six, and each is judged against the first of its group. Note 8
        // is string 2 of the second strum: it is compared with note 6 and due 80 ms after it.
        // String 0 is the reference and gives no time.
        if (const std::size_t string = note % 6; string > 0) {
            late.push_back(starts[note] - starts[note - string] - string * gap);
            // The baseline is how far a plain sleep of one gap overshoots on this machine.
            overslept.push_back(timed([&] { sleep_for(gap); }) - gap);
        }
    }
    report("Timed notes behind their time, p99 (ms)", percentile(late, 99),
           percentile(overslept, 99), "at most 2 ms more");
}

void frames() {
    Bare bare(windowSize());
    Subject subject;
    const auto compare = [&](const char* what, const std::function<void(int)>& change) {
        Times app;
        Times baseline;
        // The app and the baseline take turns frame by frame, so a slow spell of the machine falls
        // on both.
        for (int frame = 0; frame < 300; ++frame) {
            app.push_back(timed([&] {
                change(frame);
                subject.draw();
            }));
            baseline.push_back(timed([&] { bare.drawTwoPictures(); }));
        }
        report(what, percentile(app, 50), percentile(baseline, 50), "at most 1.25");
    };

    subject.engine.touch(0, Phase::began, {600, 500});
    compare("Frame of the scrolling menu, median (ms)", [&](int frame) {
        // The finger moves 15 units a frame, from 480 down to 0 at frame 32 and back to 480 at
        // frame 64, so the list is dragged in each frame.
        subject.engine.touch(0, Phase::moved, {600, 15.0 * std::abs(frame % 64 - 32)});
    });
    subject.open("song04");
    compare("Frame of a lesson, median (ms)", [&](int) { subject.tap(at::playButton); });
}

/// What the first lesson shows and plays, loaded one file after another.
Millis openBare() {
    std::vector<std::string> files{"bg.jpg",          "fret.png",        "playGuitar.png",
                                   "retry.png",       "sliderTrack.png", "sliderFill.png",
                                   "sliderHandle.png"};
    std::ranges::transform(lesson::sampleSets().at("sampleSet34"), std::back_inserter(files),
                           &lesson::Sample::file);
    // Built before timing starts, so opening the window and loading its own pictures are not
    // counted.
    Bare bare(windowSize());
    return timed([&] { bare.load(files); });
}

struct Openings {
    Millis first, laterMedian, laterSlowest;
};

Openings openAll() {
    Subject subject;
    subject.draw();
    const Millis first = subject.open("song01");
    Times later;
    for (const char* key : scenes::listedSongs) {
        subject.leave();
        later.push_back(subject.open(key));
    }
    // Rank 100 makes the last figure the slowest single opening.
    return {first, Millis(percentile(later, 50)), Millis(percentile(later, 100))};
}

Millis openFirst() {
    Subject subject;
    subject.draw();
    return subject.open("song01");
}

// Affinity belongs to the calling thread and is inherited by threads that it starts later, so this
// has to come before the measurement creates some.
void keepToOneCore() {
    cpu_set_t one{};
    CPU_SET(static_cast<std::size_t>(sched_getcpu()), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) {
        throw std::runtime_error("cannot keep to one core");
    }
}

/// A first opening meets an unused heap, and the baseline must not inherit the app's heap settings.
template <class Measure> auto inNewProcess(Measure measure, bool onOneCore = false) {
    decltype(measure()) result{};
    std::array<int, 2> ends{};
    std::fflush(stdout);
    if (pipe(ends.data()) == 0 && fork() == 0) {
        if (onOneCore) {
            keepToOneCore();
        }
        result = measure();
        // Ends the child here, without running static destructors or returning into the parent's
        // list of measurements.
        _exit(write(ends[1], &result, sizeof result) > 0 ? 0 : 1);
    }
    // While the parent held this end open, a child that died without answering would leave the
    // read below waiting for ever.
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) > 0;
    close(ends[0]);
    if (wait(nullptr) < 0 || !answered) {
        throw std::runtime_error("a measurement failed");
    }
    return result;
}

void opening() {
    Times bare;
    Times first;
    Times later;
    Times slowest;
    Times bareOnOne;
    Times firstOnOne;
    // The kinds of opening alternate within each round, so that a change in the machine's load
    // touches them alike. With nine rounds the median is the fifth value, 8 * 50 / 100 = 4 being
    // its index.
    for (int round = 0; round < 9; ++round) {
        bare.push_back(inNewProcess(openBare));
        const Openings openings = inNewProcess(openAll);
        first.push_back(openings.first);
        later.push_back(openings.laterMedian);
        slowest.push_back(openings.laterSlowest);
        bareOnOne.push_back(inNewProcess(openBare, true));
        firstOnOne.push_back(inNewProcess(openFirst, true));
    }
    const double baseline = percentile(bare, 50);
    report("Opening the first lesson, median (ms)", percentile(first, 50), baseline, "at most 1.1");
    report("The same on one core (ms)", percentile(firstOnOne, 50), percentile(bareOnOne, 50),
           "at most 1.5");
    report("Opening a later lesson, median (ms)", percentile(later, 50), baseline, "at most 0.2");
    report("Opening a later lesson, slowest (ms)", percentile(slowest, 100), baseline,
           "at most 0.2");
}

void rest() {
    std::atomic<int> drawn = 0;
    const SdlProbe probe({.aboutToPresent = [&](SDL_Renderer*) { ++drawn; }});
    const auto percentOfCore = [&](const std::function<void()>& loop) {
        constexpr std::chrono::duration<double> span{5};
        double seconds = 0;
        whileRunning(loop, [&] {
            // Reset after the loop has had time to settle, so the frames drawn at its start do not
            // count. The count printed at the end is the app's, since its run comes last.
            drawn = 0;
            // This is processor time for the whole process, summed over its threads: 0.1 s used
            // within the 5 s span gives 2%.
            const std::clock_t before = std::clock();
            sleep_for(span);
            seconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        });
        return 100 * seconds / span.count();
    };

    const double baseline = [&] {
        Bare bare(windowSize());
        return percentOfCore([&] { bare.playOnEachPress(); });
    }();
    Subject subject;
    subject.open("song01");
    report("At rest (% of a core)", percentOfCore([&] { subject.real.loop.run(); }), baseline,
           "under 2%");
    std::printf("%-46s %9d %20s%s\n", "At rest (frames drawn)", drawn.load(), "", "none");
}

double residentMegabytes() {
    double pages = 0;
    // The first field is the total size and the second the resident part, both in pages. Reading
    // twice into one variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void memory() {
    Subject subject;
    subject.draw();
    const double inMenu = residentMegabytes();
    subject.open("song01");
    subject.draw();
    sleep_for(Millis(2000)); // for the pictures that load in the background
    std::printf("%-46s %9.2f %20s%s\n", "Memory that the first lesson adds (MB)",
                residentMegabytes() - inMenu, "", "at most 80");
    subject.leave();

    double afterFifty = 0;
    // Visits take the listed songs in turn and move the slider through 0 to 100. The figure after
    // visit 50 is the reference, so caches and heap growth from the early visits do not pass for a
    // leak.
    for (std::size_t visit = 1; visit <= 1000; ++visit) {
        subject.open(scenes::listedSongs.at(visit % scenes::listedSongs.size()));
        subject.tap(at::slider(static_cast<double>(visit % 101)));
        for (int taps = 0; taps < 3; ++taps) {
            subject.tap(at::playButton);
            subject.wait(60);
            subject.draw();
        }
        subject.leave();
        // No event loop runs here, so the window's events have to be gathered by hand.
        SDL_PumpEvents();
        afterFifty = visit == 50 ? residentMegabytes() : afterFifty;
    }
    report("Memory after 1,000 visits, and after 50 (MB)", residentMegabytes(), afterFifty,
           "at most 1.05");
}

} // namespace

int main() {
    // A driver that keeps time without a sound card; the environment can still choose another.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::printf("%-46s %9s %9s %7s   %s\n",
                (std::to_string(std::thread::hardware_concurrency()) + " cores").c_str(), "app",
                "baseline", "ratio", "goal");
    try {
        // Opening forks, so it comes while this process is still unused; then memory, while no
        // other measurement has left room on the heap to hide a leak.
        for (const auto measure : {opening, memory, touchToSound, strum, frames, rest}) {
            measure();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
