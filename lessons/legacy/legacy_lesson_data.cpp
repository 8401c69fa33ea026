/*
 * Reads a legacy lesson: `LessonText` checks the syntax and handles `play` and `after`, while this
 * code supplies the two marker verbs and checks their operands against the lesson's own tables.
 */
#include "lessons/legacy/legacy_lesson_data.h"

#include "lesson/lesson_text.h"

#include <algorithm>
#include <utility>

namespace legacy {

using namespace lesson;

namespace {

SampleSet readSampleFiles(const Phrase& field) {
    SampleSet samples;
    // Starts at the second word, as the first is the field's name.
    for (auto name = field.words.begin() + 1; name != field.words.end(); ++name) {
        const auto sample = Sample::named(*name);
        if (!sample) {
            field.fail("there is no sample '" + *name + "'");
        }
        if (std::ranges::count(samples, *sample) > 0) {
            field.fail("the sample " + *name + " is listed twice");
        }
        samples.push_back(*sample);
    }
    return samples;
}

std::optional<LegacyAction> readMarkerAction(const Phrase& phrase, const SpotTable& spotTable) {
    using enum MarkerKind;
    // The names a legacy lesson may use: zero, zero2, one, two, three, three2 and four.
    const MarkerSet fields{{zero}, {zero, 2}, {one}, {two}, {three}, {three, 2}, {four}};

    if (phrase.is("remove", "MARKER")) {
        return LegacyAction{.kind = LegacyActionKind::removeMarker,
                            .marker = phrase.marker(1, fields)};
    }
    if (!phrase.is("new", "MARKER SPOT")) {
        // The empty result makes `LessonText` report an unknown action with the phrase's line.
        return std::nullopt;
    }
    // Spots count from 1, so the table's size is itself a valid spot: with 40 entries, 40 passes
    // and 41 fails. cmp_greater compares the int with the unsigned size without converting either.
    if (std::cmp_greater(phrase.number(2), spotTable.size())) {
        phrase.fail("this lesson has no spot " + phrase.words[2]);
    }
    return LegacyAction{.kind = LegacyActionKind::newMarker,
                        .marker = phrase.marker(1, fields),
                        .spot = phrase.number(2)};
}

} // namespace

LegacyLessonData readLegacyLesson(std::string_view text, const std::string& key) {
    const LessonText file(text, {"sceneKey", "sampleFiles", "spotTable"});
    LegacyLessonData data;
    data.sceneKey = file.sceneKey(key);
    data.sampleFiles = readSampleFiles(file.field("sampleFiles"));
    data.spotTable = file.field("spotTable").choice(spotTables());
    // Must come after the samples and the spot table are read, since each step is checked against
    // them. The lambda sees the table through its reference to `data`.
    data.steps = file.steps<LegacyStep>(data.sampleFiles, [&](const Phrase& phrase) {
        return readMarkerAction(phrase, data.spotTable);
    });
    return data;
}

} // namespace legacy
