#pragma once

#include "lesson/markers.h"
#include "lesson/samples.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lesson {

/// The bare neck, and the same with a capo on fret 2, 3, 4 or 7.
inline constexpr std::array boardImages{"fret.png", "fret2.png", "fret3.png", "fret4.png",
                                        "fret7.png"};

enum class StepActionKind { playSample, hideMarkers, placeMarker, afterDelay, slideMarker };

/// Its kind says which of the other fields count.
struct StepAction {
    StepActionKind kind{};
    Sample sample{};
    Marker marker{};
    int spot = 0;
    /// Counted from the tap.
    int delayMs = 0;
    /// Absent for a slide that takes the default time.
    std::optional<int> timeMs{};
    std::vector<StepAction> actions{};
};

struct LessonStep {
    std::vector<StepAction> actions;
};

struct LessonData {
    std::string sceneKey;
    int stepCount = 0;
    SampleSet sampleSet;
    MarkerSet markerSet;
    std::string boardImage;
    std::set<int> extraSpots;
    bool hidesBannerOnLeave = true;
    std::vector<LessonStep> steps;
};

/// Throws `LessonError` unless the text is a sound lesson for `key`: as many steps as it says, and
/// no sample, marker or spot that its record lacks.
LessonData readLesson(std::string_view text, const std::string& key);

} // namespace lesson
