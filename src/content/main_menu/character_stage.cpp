/*
 * Builds the first step of the set-up before a run: a panel with a row of cards, one for each
 * character, above the labels that describe a hero. Every card is linked to the stage and to the
 * hero's switcher, while the switcher itself is given the labels, so what a card does on a click
 * reaches both hero and text through those links. Once all parts stand, the shared stage code
 * hides the canvas and ties it to the camera.
 */
#include "content/data/characters.hpp"
#include "content/main_menu/stage_parts.hpp"
#include "content/main_menu/stages.hpp"

namespace content {
namespace {

constexpr Vec2 panelSize{860.f, 750.f};
// Margins of 56 on both sides leave 748. Three cards of 232 with two gaps of 26 fill that exactly,
// so a fourth card would not fit at this size.
constexpr float innerWidth = panelSize.x - 112.f;

CharacterButton& AddCharacterCard(Object& row, CharacterType& character) {
    Object& card = AddChoiceCard(row, character.characterName, {232.f, 310.f});
    auto& button = card.Add<CharacterButton>();
    button.characterType = character;

    const Placement picture = Placement::At(Anchor::top, {0.f, -14.f}, Vec2::All(224.f));
    button.indicator1 = AddLitFrame(card);
    button.indicator2 = AddImage(card, "Glow", picture, "ui/glow", Palette::gold.WithAlpha(0.5f)).Host();
    button.image = AddImage(card, "Portrait", Placement::CenteredAt(Anchor::top, {0.f, -130.f}, picture.size),
                            character.sprite.Name() + "_portrait");

    card.Add<Button>().onClick.Subscribe(button, &CharacterButton::Next);
    return button;
}

void AddDescription(Object& panel, CharacterSwitcher& hero) {
    // The cards end 140 + 310 = 450 below the panel's top, so starting at 476 keeps a gap of 26,
    // the same as between cards.
    const Placement belowCards = Placement::At(Anchor::top, {0.f, -476.f}, {innerWidth, 240.f});
    Object& column = AddLayout(panel, "Description", belowCards, Layout::Column(2.f, Anchor::top)).Host();
    // The labels start empty, and the switcher holds them to fill in.
    hero.characterNameText = AddFittedLabel(column, "Name", "", TitleStyle(62.f));
    hero.characterSubtitleText = AddFittedLabel(column, "Subtitle", "", TitleStyle(32.f, Palette::gold));
    AddRect(column, "Gap", Placement::Sized({0.f, 14.f}));
    hero.characterDescriptionText = AddFittedLabel(column, "Perk", "", BodyStyle(32.f));
}

}  // namespace

CharacterSelection& AddCharacterStage(Scene& scene, CameraRig& camera, CharacterSwitcher& hero) {
    Object& canvas = AddCanvas(scene, "CharacterSelection", CanvasOrder::menu);
    auto& stage = canvas.Add<CharacterSelection>();

    const Placement leftOfHero = Placement::At(Anchor::center, {-430.f, -10.f}, panelSize);
    Object& panel = AddStagePanel(canvas, leftOfHero, "Choose your hero", 1, 0.15f).Host();
    const Placement belowHeading = Placement::At(Anchor::top, {0.f, -140.f}, {innerWidth, 310.f});
    Object& row = AddLayout(panel, "Characters", belowHeading, Layout::Row(26.f)).Host();
    for (CharacterType* character : AllCharacters()) {
        CharacterButton& button = AddCharacterCard(row, *character);
        button.characterSwitcher = hero;
        button.characterSelection = stage;
        stage.characterButtons.emplace_back(button);
    }
    AddDescription(panel, hero);

    AddMobileConfirm(canvas, "Confirm", [&stage] { stage.CharacterSelectionConfirm(); });
    SetUpStageCanvas(stage, camera);
    return stage;
}

}  // namespace content
