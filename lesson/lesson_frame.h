/*
 * Declares the scene that plays one lesson from its own copy of the record, with the player that
 * carries out the step actions and pointers to the quit dialog, slider and number text, which are
 * null at first.
 */
#pragma once

#include "engine/ads.h"
#include "engine/engine.h"
#include "engine/slider.h"
#include "lesson/step_player.h"

namespace lesson {

struct AdSettings {
    std::string adAppId;
    std::string interstitialAdUnitId;
};

/// The screen on which every listed lesson runs.
class LessonFrame : public engine::Scene {
public:
    LessonFrame(engine::Engine& engine, engine::AdPlugin& ads, AdSettings adSettings,
                LessonData record);

    void create(engine::Group& view) override;

private:
    void initLesson();
    void prepareLaterPictures();
    void createQuitDialog(engine::Group& view);

    void playGuitar();
    void sliderListener(double value);
    void setStepIndex(int index);

    void showQuitMenu(engine::Group& view);
    void backtoSong();
    void backtoMenu();
    void adListener(engine::AdPhase phase);

    engine::Engine& engine;
    engine::AdPlugin& ads;
    const AdSettings adSettings;
    const LessonData data;
    // Must stay below `data`: members are initialised in declaration order, and the player reads
    // the record's extra spots while it is being built.
    StepPlayer player{engine, lifetime(), data};
    /// The step that ran last; 0 before the first.
    int stepIndex = 0;

    engine::Group* quitDialog = nullptr;
    engine::Slider* mySlider = nullptr;
    engine::Text* numberText = nullptr;
};

} // namespace lesson
