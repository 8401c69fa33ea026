#pragma once

#include "lesson/markers.h"
#include "lesson/samples.h"
#include "lessons/legacy/spot_tables.h"

#include <string_view>

namespace legacy {

enum class LegacyActionKind { playSample, removeMarker, newMarker, afterDelay };

/// Its kind says which of the other fields count.
struct LegacyAction {
    LegacyActionKind kind{};
    lesson::Sample sample{};
    /// The field that names the marker last created for it.
    lesson::Marker marker{};
    int spot = 0;
    int delayMs = 0;
    std::vector<LegacyAction> actions{};
};

struct LegacyStep {
    std::vector<LegacyAction> actions;
};

struct LegacyLessonData {
    std::string sceneKey;
    lesson::SampleSet sampleFiles;
    SpotTable spotTable;
    std::vector<LegacyStep> steps;
};

/// Throws `lesson::LessonError` unless the text is a sound legacy lesson for `key`.
LegacyLessonData readLegacyLesson(std::string_view text, const std::string& key);

} // namespace legacy
