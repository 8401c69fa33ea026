/*
 * Carries out step actions on a lesson's markers, which are created once and then moved about.
 * `createMarkers` must run before any action that names a marker. Positions come from a spot table
 * computed at construction for the content size of that moment.
 */
#include "lesson/step_player.h"

namespace lesson {

using namespace engine;

namespace {

constexpr Point parkedPosition{-200, -200};

} // namespace

StepPlayer::StepPlayer(Engine& engine, const Lifetime& lifetime, const LessonData& data)
    : engine(engine), lifetime(lifetime), data(data),
      spots(locationStore(engine.viewport().content, data.extraSpots)) {}

void StepPlayer::createMarkers(Group& view) {
    const double side = engine.viewport().content.width / 30;
    for (const Marker& marker : data.markerSet) {
        markers[marker] = &view.add<Image>(marker.image(), Size{side, side});
    }
}

void StepPlayer::toDefaultPosition() {
    for (const auto& [marker, image] : markers) {
        image->position = parkedPosition;
    }
}

void StepPlayer::runActions(const std::vector<StepAction>& actions) {
    for (const StepAction& action : actions) {
        run(action);
    }
}

void StepPlayer::run(const StepAction& action) {
    switch (action.kind) {
    case StepActionKind::playSample:
        engine.platform.audio.play(action.sample.file());
        break;
    case StepActionKind::hideMarkers:
        toDefaultPosition();
        break;
    case StepActionKind::placeMarker:
        // Both lookups throw std::out_of_range if the lesson lacks the marker or the spot.
        markers.at(action.marker)->position = spots.at(action.spot);
        break;
    case StepActionKind::afterDelay:
        // The callback keeps a reference to the action, not a copy, so the record must stay
        // unchanged and in place until `lifetime` ends. The nested actions run through
        // `runActions` again.
        engine.clock.after(lifetime, Millis(action.delayMs),
                           [this, &action] { runActions(action.actions); });
        break;
    case StepActionKind::slideMarker:
        // A slide without a time of its own takes `defaultTweenTime`.
        engine.clock.move(lifetime, markers.at(action.marker)->position, spots.at(action.spot),
                          action.timeMs ? Millis(*action.timeMs) : defaultTweenTime);
        break;
    }
}

} // namespace lesson
