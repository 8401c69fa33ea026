#pragma once

#include "engine/engine.h"
#include "lesson/lesson_data.h"
#include "lesson/neck.h"

namespace lesson {

/// Holds a lesson's markers and runs its step actions on them. Nothing that a step has scheduled is
/// cancelled before `lifetime` ends, so late actions override later steps.
class StepPlayer : engine::Pinned {
public:
    StepPlayer(engine::Engine& engine, const engine::Lifetime& lifetime, const LessonData& data);

    void createMarkers(engine::Group& view);
    /// Hides the markers, by parking them off the screen.
    void toDefaultPosition();
    /// The actions must belong to the lesson's record.
    void runActions(const std::vector<StepAction>& actions);

private:
    void run(const StepAction& action);

    engine::Engine& engine;
    const engine::Lifetime& lifetime;
    const LessonData& data;
    Spots spots;
    std::map<Marker, engine::Image*> markers;
};

} // namespace lesson
