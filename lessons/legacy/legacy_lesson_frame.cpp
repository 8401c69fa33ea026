/*
 * Plays a legacy lesson on the stage that the visit supplies. `newScreen` computes the spots and
 * then puts up the pictures and their touch handlers; from there each tap runs the next step,
 * which plays samples and adds or removes marker images. `markerFields` remembers the latest image
 * for each marker name, so that a later action can remove it. The retry button opens the quit
 * dialog, whose two answers close it or change to the menu.
 */
#include "lessons/legacy/legacy_lesson_frame.h"

namespace legacy {

using namespace engine;

namespace {

constexpr Size boxSize{900, 1000};
constexpr Size answerSize{200, 150};
constexpr Size backButtonSize{120, 120};
constexpr Size markerSize{40, 40};
constexpr Colour midGrey{140, 140, 140};

} // namespace

LegacyLessonFrame::LegacyLessonFrame(Engine& engine, LegacyPackage& package, LegacyVisit visit,
                                     LegacyLessonData record)
    : engine(engine), package(package), visit(visit), data(std::move(record)) {
    engine.platform.screen.hideStatusBar();
    engine.touches.multitouch = true;
    lesson::loadSamples(engine.platform.audio, data.sampleFiles);
}

std::unique_ptr<Group> LegacyLessonFrame::newScreen() {
    // This group is returned empty; the pictures go onto `visit.stage` instead.
    auto sceneGroup = std::make_unique<Group>();
    locationStore();
    loadGraphic();
    return sceneGroup;
}

void LegacyLessonFrame::locationStore() {
    const Point centre = engine.viewport().content.centre();
    spots.clear();
    int index = 0;
    for (const SpotDefinition& spot : data.spotTable) {
        // The index is raised before use, so the first entry is spot 1, as in lesson files. With
        // the centre at 1200, 800, an entry with dx -100 and y 50 lands at 1100, 850 if
        // `yFromCentre` is set, and at 1100, 50 if not.
        spots[++index] = {centre.x + spot.dx, (spot.yFromCentre ? centre.y : 0) + spot.y};
    }
}

void LegacyLessonFrame::loadGraphic() {
    const Size content = engine.viewport().content;
    const double W = content.width;
    Group& stage = visit.stage;

    boxQuit = &stage.add<Group>();
    auto& box = boxQuit->add<Image>("boxQuit.png", boxSize, Point{W / 2, 700});
    // Both answers are placed relative to the box, "no" 200 units further down than "yes", so
    // moving the box takes them along.
    auto& noButton =
        boxQuit->add<Image>("noLabel.png", answerSize, box.position + Point{-150, 200});
    auto& yesButton =
        boxQuit->add<Image>("yesLabel.png", answerSize, box.position + Point{-150, 0});
    stage.add<Image>("fret.png", content, content.centre());
    auto& tapArea = stage.add<Rectangle>(Size{2 * W, 600}, Point{0, 1420}, midGrey);
    // Almost transparent, so that the grey does not cover the picture of the neck.
    tapArea.alpha = 0.01;
    auto& backButton = stage.add<Image>("retry.png", backButtonSize, Point{100, 100});

    noButton.on(Phase::ended, [this] { backtoSong(); });
    yesButton.on(Phase::ended, [this] { backtoMenu(); });
    tapArea.on(Phase::began, [this] { tap(); });
    backButton.on(Phase::ended, [this] { showQuitMenu(); });
    // Puts the dialog into its closed state before the learner sees it; `boxQuit` must be set by
    // then.
    backtoSong();
}

void LegacyLessonFrame::tap() {
    // Steps count from 1, so a `stepIndex` of 3 runs the entry at 2. Taps after the last step
    // still raise the counter but run nothing.
    if (++stepIndex <= data.steps.size()) {
        runActions(data.steps[stepIndex - 1].actions);
    }
}

void LegacyLessonFrame::runActions(const std::vector<LegacyAction>& actions) {
    for (const LegacyAction& action : actions) {
        switch (action.kind) {
        case LegacyActionKind::playSample:
            engine.platform.audio.play(action.sample.file());
            break;
        case LegacyActionKind::removeMarker:
            removeMarker(action.marker);
            break;
        case LegacyActionKind::newMarker:
            newMarker(action.marker, action.spot);
            break;
        case LegacyActionKind::afterDelay:
            // The callback refers to this frame and to an action inside `data`, so both must last,
            // with the steps unchanged, until `visit.lifetime` ends. Later taps do not cancel it,
            // and its actions work on whatever markers are shown when it fires.
            engine.clock.after(visit.lifetime, Millis(action.delayMs),
                               [this, &action] { runActions(action.actions); });
            break;
        }
    }
}

void LegacyLessonFrame::removeMarker(lesson::Marker field) {
    // Takes the entry out of the map and tests it in one go: if the name has no marker the handle
    // is empty and nothing happens. With the entry gone, removing the same name twice is harmless.
    if (const auto shown = markerFields.extract(field)) {
        visit.stage.remove(*shown.mapped());
    }
}

/// A marker that the field named before stays where it is for the rest of the visit.
void LegacyLessonFrame::newMarker(lesson::Marker field, int spot) {
    // The reader has checked the spot against the same table that filled `spots`, so the lookup
    // finds it. The assignment replaces any earlier pointer, and a later remove therefore takes
    // away the newest image.
    markerFields[field] = &visit.stage.add<Image>(field.image(), markerSize, spots.at(spot));
}

void LegacyLessonFrame::showQuitMenu() {
    // Undoes both changes that `backtoSong` makes; with the scale left at 0.01 the dialog would be
    // too small to use.
    boxQuit->visible = true;
    boxQuit->scale = 1;
}

void LegacyLessonFrame::backtoSong() {
    boxQuit->scale = 0.01;
    boxQuit->visible = false;
}

void LegacyLessonFrame::backtoMenu() { package.changeScene("menu", "crossfade"); }

} // namespace legacy
