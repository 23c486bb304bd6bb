/*
 * Loads the texts of the cards as resources and builds the dialog that shows them. Loading has to
 * come before any lookup by number, as both go through the same path.
 */
#include "content/tutorial/cards.hpp"

#include "content/data/data_file.hpp"
#include "content/ui/buttons.hpp"
#include "game/run/game_settings.hpp"

namespace content {
namespace {

// Shared by loading and lookup so that they agree: card 2 is "TutorialCards/2".
std::string CardPath(int number) { return Format("TutorialCards/{}", number); }

}  // namespace

void LoadTutorialCards() {
    ReadDataFile("tutorial_cards.json", [](JsonReader& file) {
        int count = 0;
        file.Each("cards", [&](JsonReader& row) {
            // Counts up before use, so the first row becomes card 1 and the order in the file
            // decides the numbers.
            auto& card = Resources::Add<TutorialCard>(CardPath(++count));
            card.pcText = row.String("pcText");
            card.mobileText = row.String("mobileText");
        });
        // Checked after the last row, so both a missing and a surplus card are reported.
        if (count != 3) file.Fail("cards", "expected three of them");
    });
}

const TutorialCard& TutorialCardNumber(int number) { return Resources::Load<TutorialCard>(CardPath(number)); }

TutorialCanvas& AddTutorialCanvas(Scene& scene, const Fight& fight) {
    Object& canvas = AddCanvas(scene, "TutorialCanvas", CanvasOrder::popup);
    canvas.SetActive(false);
    auto& cards = canvas.Add<TutorialCanvas>();
    cards.joystick1 = fight.moveStick;
    cards.joystick2 = fight.dashStick;

    Object& dialog = AddDialog(canvas, "A word from the wisp", 1060.f);
    AddImage(dialog, "Guide", Placement::Sized({170.f, 170.f}), "menu/guide").preserveAspect = true;
    cards.text = AddFittedLabel(dialog, "Text", "", BodyStyle(38.f));

    Image& dash = AddImage(dialog, "Dash", Placement::Sized({660.f, 180.f}), "characters/dash_lesson");
    dash.preserveAspect = true;
    // The selected character must be set by now, and needs a second sprite named after its first
    // with "_portrait" added.
    const std::string portrait = GameSettings::Instance().selectedCharacter->sprite.Name() + "_portrait";
    // At 235 units from the middle, a portrait 180 wide ends at 325, just within the picture's
    // half width of 330.
    const auto at = [](float x) { return Placement::At(Anchor::center, {x, 0.f}, {180.f, 180.f}); };
    AddImage(dash.Host(), "Afterimage", at(-235.f), portrait, Palette::line.WithAlpha(0.35f));
    AddImage(dash.Host(), "Hero", at(235.f), portrait);
    dash.Host().SetActive(false);
    cards.swipeBackGround = dash;

    // The button lies below the canvas that holds `cards`, which it captures by reference.
    cards.okButton = AddButton(AddFooter(dialog), "OK", "OK", [&cards] { cards.Close(); }).Host();
    return cards;
}

}  // namespace content
