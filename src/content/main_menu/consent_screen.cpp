/*
 * Builds the dialog that lists what is recorded, says where it goes and offers three buttons. The
 * records come from a constant table, while the destination is worded when the screen is built,
 * from the server address in use at that moment. The buttons hold no logic: they call the popup
 * component on the same canvas, which also keeps the confirm button.
 */
#include "content/main_menu/consent_screen.hpp"

#include "content/ui/buttons.hpp"
#include "engine/online/online.hpp"

namespace content {
namespace {

// The dialog is 128 wider, which leaves 64 at each side of the content.
constexpr float contentWidth = 1160.f;

struct Record {
    const char* icon;
    const char* title;
    const char* details;
};

// assets/data/privacy.html says the same at length.
constexpr Record records[] = {
    {"ui/hood", "An anonymous player", "A made-up name and a random key. Nothing about you or your device."},
    {"ui/trophy", "Your best ranked score", "Its kills, wave, weapon and character, for the leaderboard."},
    {"ui/scales", "Run statistics, once you agree",
     "How each run went: outcome, build and damage, to balance the game."},
};

// Without a server address the text promises that everything stays on the device; otherwise it
// names the server. The address has to be settled before the screen is built, since the label is
// not updated here.
std::string Destination() {
    const std::string& server = OnlineServices::ServerAddress();
    if (server.empty()) return "All of it stays on this device. Nothing is sent anywhere.";
    return Format("All of it is sent to {}.\nYour made-up name and your score are public there.", server);
}

void AddRecord(Object& panel, const Record& record) {
    Object& row = AddImage(panel, "Record", Placement::Sized({contentWidth, 124.f}), "ui/rounded",
                           Palette::night.WithAlpha(0.38f))
                      .Host();
    // Puts both pictures on the same centre. The glow spans 5 to 155 from the left (80 ± 75), so
    // the text at 156 just clears it. It is also taller than the row of 124, by 13 at the top and
    // bottom.
    const auto badge = [](float size) { return Placement::CenteredAt(Anchor::left, {80.f, 0.f}, Vec2::All(size)); };
    AddImage(row, "Glow", badge(150.f), "ui/glow", Palette::amber.WithAlpha(0.22f));
    AddImage(row, "Icon", badge(76.f), record.icon, Palette::gold);
    // Title and details meet 64 below the row's top: the title has 124 - 16 - 60 = 48 units of
    // height, the details 42.
    AddLabel(row, "Title", Placement::Fill({156.f, 16.f, 24.f, 60.f}), record.title, TitleStyle(36.f), Anchor::left);
    AddLabel(row, "Details", Placement::Fill({156.f, 64.f, 24.f, 18.f}), record.details, BodyStyle(30.f), Anchor::left);
}

void AddNote(Object& panel, Symbol name, std::string text, const TextStyle& style) {
    // The height of 0 is a mere start: fitHeight lets it follow the text, which may have one line
    // or two.
    AddLabel(panel, name, Placement::Sized({contentWidth, 0.f}), std::move(text), style).Frame().fitHeight = true;
}

}  // namespace

DataPolicyPopup& AddConsentScreen(Scene& scene) {
    Object& canvas = AddCanvas(scene, "DataPolicyPopup", CanvasOrder::popup);
    auto& popup = canvas.Add<DataPolicyPopup>();
    Object& panel = AddDialog(canvas, "Before You Begin", contentWidth + 128.f);

    AddNote(panel, "Lead", "Defend Valmora keeps three kinds of record.", BodyStyle(32.f));
    AddRect(panel, "Gap", Placement::Sized({}));
    for (const Record& record : records) AddRecord(panel, record);
    AddRect(panel, "Gap", Placement::Sized({}));
    AddNote(panel, "Destination", Destination(), BoldStyle(32.f, Palette::line));

    Object& buttons = AddFooter(panel);
    // Three buttons of 326 take 978 of the 1160 units, which leaves 182 for the gaps.
    const Placement place = Placement::Sized({326.f, buttonSize.y});
    AddButton(
        buttons, "PrivacyButton", "Privacy Policy", [&popup] { popup.OpenPrivacyPolicyLink(); }, place);
    popup.confirmButton = AddButton(
        buttons, "ConfirmButton", "Agree", [&popup] { popup.ConfirmDataTracking(); }, place);
    // Has to follow the assignment above, since it reaches the label through the stored button.
    popup.confirmButton->Host().GetInChildren<Text>()->color = Palette::gold;
    AddButton(
        buttons, "QuitButton", "Quit", [&popup] { popup.Quit(); }, place);
    return popup;
}

}  // namespace content
