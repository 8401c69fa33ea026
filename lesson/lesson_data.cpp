/*
 * Reads a lesson's text into a `LessonData`, first the fields and then the steps, and fails on
 * what does not fit. The steps have to come later because marker phrases are checked against the
 * marker set and extra spots already read. The step count is taken from the steps themselves, and
 * the stated one only has to agree with it.
 */
#include "lesson/lesson_data.h"

#include "lesson/lesson_text.h"
#include "lesson/neck.h"

#include <algorithm>

namespace lesson {
namespace {

std::string readBoardImage(const Phrase& field) {
    if (std::ranges::count(boardImages, field.value()) == 0) {
        field.fail("boardImage cannot be '" + field.value() + "'");
    }
    return field.value();
}

std::optional<StepAction> readMarkerAction(const Phrase& phrase, const LessonData& data) {
    if (phrase.is("hide", "")) {
        return StepAction{.kind = StepActionKind::hideMarkers};
    }
    const bool slides = phrase.is("slide", "MARKER SPOT (MS)");
    if (!slides && !phrase.is("place", "MARKER SPOT")) {
        // The phrase is not about markers, which is for the caller to deal with and no failure
        // here.
        return std::nullopt;
    }
    StepAction action{.kind = slides ? StepActionKind::slideMarker : StepActionKind::placeMarker,
                      .marker = phrase.marker(1, data.markerSet),
                      .spot = phrase.number(2)};
    // Spots up to `lastCommonSpot` pass in every lesson, higher ones only if listed. With
    // extraSpots "75 77", a higher spot such as 78 fails.
    if (action.spot > lastCommonSpot && !data.extraSpots.contains(action.spot)) {
        phrase.fail("this lesson has no spot " + phrase.words[2]);
    }
    if (phrase.words.size() > 3) {
        action.timeMs = phrase.number(3);
    }
    return action;
}

} // namespace

LessonData readLesson(std::string_view text, const std::string& key) {
    const LessonText file(text, {"sceneKey", "stepCount", "sampleSet", "markerSet", "boardImage",
                                 "extraSpots", "hidesBannerOnLeave"});
    LessonData data;
    data.sceneKey = file.sceneKey(key);
    data.sampleSet = file.field("sampleSet").choice(sampleSets());
    data.markerSet = file.field("markerSet").choice(markerSets());
    data.boardImage = readBoardImage(file.field("boardImage"));
    data.extraSpots =
        file.field("extraSpots")
            .choice<std::set<int>>(
                {{"none", {}}, {"77", {77}}, {"75 77", {75, 77}}, {"75 77 78", {75, 77, 78}}});
    data.hidesBannerOnLeave =
        file.field("hidesBannerOnLeave").choice<bool>({{"true", true}, {"false", false}});
    data.steps = file.steps<LessonStep>(
        data.sampleSet, [&](const Phrase& phrase) { return readMarkerAction(phrase, data); });

    data.stepCount = static_cast<int>(data.steps.size());
    // Compared as text, so "08" does not match eight steps.
    if (const Phrase& count = file.field("stepCount");
        count.value() != std::to_string(data.stepCount)) {
        count.fail("stepCount is " + count.value() + ", but the last step is " +
                   std::to_string(data.stepCount));
    }
    return data;
}

} // namespace lesson
