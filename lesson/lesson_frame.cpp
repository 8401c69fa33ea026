#include "lesson/lesson_frame.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace lesson {

using namespace engine;

namespace {

constexpr Size backButtonSize{175, 175};
constexpr Size answerSize{300, 200};
constexpr Size sliderTrack{800, 20};
constexpr Size sliderHandle{100, 100};
constexpr double sliderTop = 300;

/// At most three decimals, and none that are not needed.
std::string shortDecimal(double value) {
    std::ostringstream text;
    text << std::round(value * 1000) / 1000;
    return text.str();
}

} // namespace

LessonFrame::LessonFrame(Engine& engine, AdPlugin& ads, AdSettings adSettings, LessonData record)
    : engine(engine), ads(ads), adSettings(std::move(adSettings)), data(std::move(record)) {
    engine.prepare(data.boardImage, engine.viewport().content);
    loadSamples(engine.platform.audio, data.sampleSet);
    initLesson();
}

void LessonFrame::initLesson() {
    ads.init(lifetime().guard([this](AdPhase phase) { adListener(phase); }), adSettings.adAppId,
             TestMode::off);
}

void LessonFrame::create(Group& view) {
    const Size content = engine.viewport().content;
    const double W = content.width;

    auto& lessonBackground = view.add<Image>("bg.jpg", content, content.centre());
    createQuitDialog(view);
    view.add<Image>(data.boardImage, content, content.centre());
    auto& snare = view.add<Image>("playGuitar.png", Size{W / 8, W / 8}, Point{W - 350, 350});
    auto& backButton = view.add<Image>("retry.png", backButtonSize, Point{200, 250});
    player.createMarkers(view);
    mySlider = &view.add<Slider>(
        Slider::Options{.topLeft = {(W - sliderTrack.width) / 2, sliderTop},
                        .track = sliderTrack,
                        .handle = sliderHandle,
                        .listener = [this](double value) { sliderListener(value); }});
    numberText = &view.add<Text>(engine.platform.screen, TextLook{"0", {"osaka-re.ttf", 200}},
                                 Point{W / 2, 225});
    numberText->alpha = 0.8;

    snare.on(Phase::began, [this] { playGuitar(); });
    backButton.on(Phase::ended, [this, &view] { showQuitMenu(view); });
    engine.followScreen(lifetime(),
                        [&lessonBackground](Box screen) { lessonBackground.size = screen.size; });
    player.toDefaultPosition();
    engine.clock.after(lifetime(), crossFadeTime, [this] { prepareLaterPictures(); });
}

/// With all boards at hand, every later lesson opens at once. They wait until this one is open,
/// since on a device with few cores they would hold it up.
void LessonFrame::prepareLaterPictures() {
    engine.prepare("boxQuit.png", engine.viewport().content);
    for (const char* board : boardImages) {
        engine.prepare(board, engine.viewport().content);
    }
}

/// The box takes no touches, so the controls under it keep working while it is shown.
void LessonFrame::createQuitDialog(Group& view) {
    const Size content = engine.viewport().content;

    quitDialog = &view.add<Group>();
    auto& boxLabel = quitDialog->add<Image>("boxQuit.png", content, content.centre());
    auto& yesLabel =
        quitDialog->add<Image>("yesLabel.png", answerSize, boxLabel.position + Point{250, 100});
    auto& noLabel =
        quitDialog->add<Image>("noLabel.png", answerSize, boxLabel.position + Point{-250, 100});
    quitDialog->visible = false;

    yesLabel.on(Phase::ended, [this] { backtoMenu(); });
    noLabel.on(Phase::ended, [this] { backtoSong(); });
}

void LessonFrame::playGuitar() {
    // The slider moves on from wherever it was left, which need not be exactly at a step.
    mySlider->setValue(mySlider->value() + 100.0 / data.stepCount);
    engine.platform.console.log(shortDecimal(mySlider->value()));
    setStepIndex(std::min(stepIndex + 1, data.stepCount));
    player.runActions(data.steps.at(static_cast<std::size_t>(stepIndex - 1)).actions);
}

void LessonFrame::sliderListener(double value) {
    engine.platform.console.log("Slider at" + shortDecimal(value) + "%");
    setStepIndex(static_cast<int>(std::lround(value * data.stepCount / 100)));
    player.toDefaultPosition();
}

void LessonFrame::setStepIndex(int index) {
    stepIndex = index;
    numberText->setText(std::to_string(stepIndex));
}

void LessonFrame::showQuitMenu(Group& view) {
    quitDialog->visible = true;
    view.toFront(*quitDialog);
}

void LessonFrame::backtoSong() { quitDialog->visible = false; }

void LessonFrame::backtoMenu() {
    engine.scenes.removeScene(data.sceneKey);
    engine.scenes.gotoScene("menu", Effect::crossFade);
    // The menu has just asked for the banner, so hiding it has to come second.
    if (ads.isLoaded(Placement::interstitial)) {
        if (data.hidesBannerOnLeave) {
            ads.hideBanner();
        }
        ads.show(Placement::interstitial);
    }
}

void LessonFrame::adListener(AdPhase phase) {
    if (phase == AdPhase::init) {
        ads.load(Placement::interstitial, adSettings.interstitialAdUnitId);
    }
}

} // namespace lesson
