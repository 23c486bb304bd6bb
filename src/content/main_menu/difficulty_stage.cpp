/*
 * Builds the last step of the set-up, where a click on one of three cards picks the difficulty. A
 * constant table describes the cards, including which member of the selector stores each card's
 * button. The cards share one description label, and each brings its own text for it. The stage
 * also receives the panel, the confirm button and their hidden positions, for sliding them away,
 * and a clear image that can cover the screen.
 */
#include "content/main_menu/stage_parts.hpp"
#include "content/main_menu/stages.hpp"

namespace content {
namespace {

constexpr Vec2 panelSize{1040.f, 650.f};
// Gives 928, exactly three cards of 290 with two gaps of 29.
constexpr float innerWidth = panelSize.x - 112.f;

struct Choice {
    std::string_view name;
    // A pointer to member lets one loop fill three different fields: for the first entry,
    // `selector.*choice.button` is `selector.easyButton`.
    Ref<Button> DifficultySelector::*button;
    const char* emblem;
    const char* description;
};

constexpr Choice choices[] = {
    {DifficultySelector::EASY, &DifficultySelector::easyButton, "ui/moon_easy",
     "The moon is full and the ink is thin.\nA good night to learn the meadow."},
    {DifficultySelector::MEDIUM, &DifficultySelector::mediumButton, "ui/moon_medium",
     "The ink is rising.\nEnemies have 50% more health."},
    {DifficultySelector::HARD, &DifficultySelector::hardButton, "ui/moon_hard",
     "Enemies have 150% more health.\nA win opens the ranked endless mode."},
};

void AddChoice(Object& row, const Choice& choice, DifficultySelection& stage, Text& description) {
    // Needs the selector on the canvas already, so it must be added before the first choice.
    auto& selector = stage.Host().Require<DifficultySelector>();
    Object& card = AddChoiceCard(row, std::string(choice.name), {290.f, 320.f});
    CustomButton& feedback = AddHighlight(card);
    feedback.label =
        AddImage(card, "Emblem", Placement::CenteredAt(Anchor::top, {0.f, -134.f}, Vec2::All(240.f)), choice.emblem);

    auto& text = card.Add<DifficultyText>();
    text.displayText = description;
    text.difficultyDescription = choice.description;

    auto& button = card.Add<DifficultyButton>();
    button.difficultySelector = selector;
    button.difficultySelection = stage;
    button.difficulty = choice.name;
    // The button component is captured by reference; it sits on the card that is clicked, so the
    // two belong to one object.
    selector.*choice.button = MakeClickable(card, [&button] { button.Next(); });
}

}  // namespace

DifficultySelection& AddDifficultyStage(Scene& scene, CameraRig& camera) {
    Object& canvas = AddCanvas(scene, "DifficultySelection", CanvasOrder::menu);
    auto& stage = canvas.Add<DifficultySelection>();
    canvas.Add<DifficultySelector>();

    const Placement leftOfHero = Placement::At(Anchor::center, {-340.f, 0.f}, panelSize);
    stage.uiElement1 = AddStagePanel(canvas, leftOfHero, "Choose your difficulty", 3, 0.f);
    // Far to the left of the panel's usual place at -340, and at the same height, so the slide is
    // level.
    stage.hiddenPosition1 = {-2600.f, 0.f};

    Object& panel = stage.uiElement1->Host();
    const Placement belowHeading = Placement::At(Anchor::top, {0.f, -140.f}, {innerWidth, 320.f});
    Object& row = AddLayout(panel, "Difficulties", belowHeading, Layout::Row(29.f)).Host();
    Text& description = AddLabel(panel, "Description", Placement::At(Anchor::bottom, {0.f, 40.f}, {innerWidth, 120.f}),
                                 "", BodyStyle(34.f));
    for (const Choice& choice : choices) AddChoice(row, choice, stage, description);

    stage.uiElement2 = AddMobileConfirm(canvas, "Start", [&stage] { stage.StartGame(); });
    // Keeps the button's own x and changes just the height, from 50 above the bottom edge to 300
    // below it, so it drops straight down.
    stage.hiddenPosition2 = {stage.uiElement2->anchoredPosition.x, -300.f};
    SetUpStageCanvas(stage, camera);
    // Added after everything else, the back button included, so that it lies on top of them. It
    // reaches 2 units past each edge, which leaves no bare rim.
    stage.fadeImage = AddImage(canvas, "Fade", Placement::Fill(-2.f), "", Palette::ink.WithAlpha(0.f));
    return stage;
}

}  // namespace content
