#pragma once

#include "engine/display.h"

namespace engine {

/// A horizontal slider with a real value from 0 to 100. The middle of its handle travels the whole
/// track. A touch near the handle picks it up where it is; one elsewhere on the track fetches it.
class Slider : public Group {
public:
    struct Options {
        /// Where the track begins, and the top edge of the handle.
        Point topLeft;
        Size track;
        Size handle;
        /// Hears of every move by the user, with the new value.
        std::function<void(double)> listener;
    };

    explicit Slider(Options given);

    double value() const { return percent; }
    /// Does not call the listener.
    void setValue(double value);

private:
    void grab(Touch& touch);
    void dragTo(double x);

    Options options;
    Image* fill = nullptr;
    Image* handle = nullptr;
    double percent = 0;
    double lastFingerX = 0;
};

} // namespace engine
