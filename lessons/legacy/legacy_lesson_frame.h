#pragma once

#include "engine/engine.h"
#include "engine/legacy_package.h"
#include "lesson/neck.h"
#include "lessons/legacy/legacy_lesson_data.h"

namespace legacy {

/// The older lesson screen, laid out for an upright content area. Each finger that comes down on
/// the tap area runs one step; markers are made and discarded as the steps go.
class LegacyLessonFrame : public engine::LegacyScene {
public:
    LegacyLessonFrame(engine::Engine& engine, engine::LegacyPackage& package,
                      engine::LegacyVisit visit, LegacyLessonData record);

    std::unique_ptr<engine::Group> newScreen() override;

private:
    void locationStore();
    void loadGraphic();

    void tap();
    void runActions(const std::vector<LegacyAction>& actions);
    void removeMarker(lesson::Marker field);
    void newMarker(lesson::Marker field, int spot);

    void showQuitMenu();
    void backtoSong();
    void backtoMenu();

    engine::Engine& engine;
    engine::LegacyPackage& package;
    const engine::LegacyVisit visit;
    const LegacyLessonData data;
    /// Counts the taps, also those after the last step.
    std::size_t stepIndex = 0;
    lesson::Spots spots;
    std::map<lesson::Marker, const engine::Image*> markerFields;
    engine::Group* boxQuit = nullptr;
};

} // namespace legacy
