/*
 * Builds the achievements menu: a dialog with a grid of two columns, on a canvas that stays
 * inactive until it is opened. The Achievements component receives a row template and the
 * container for the rows, and each row brings an EarnedLook that adjusts its colours afterwards.
 * EarnedLook finds the parts by their object names, so a name changed in BuildRow must be changed
 * there too.
 */
#include "content/main_menu/achievements_screen.hpp"

#include "content/ui/buttons.hpp"

namespace content {
namespace {

constexpr Vec2 rowSize{720.f, 144.f};
constexpr float gap = 16.f;

/// Gilds a row that was earned and dims one that was not, once the list has filled it.
class EarnedLook : public Component {
private:
    void Prepare() override {
        Image& icon = Host().Find("AchievementImage")->Require<Image>();
        // The lock picture is the only sign that a row is not earned. It has to be the same sprite
        // that AddAchievementsScreen sets as `lockedSprite`, or locked rows would be gilded.
        if (icon.sprite == Sprites::Get("ui/lock")) {
            icon.Frame().alpha = 0.4f;
            icon.Host().SetLocalScale(Vec2::All(0.7f));
            Host().Find("AchievementInformation/AchievementTitle")->Require<Text>().color = Palette::muted;
        } else {
            icon.material = {Palette::line.WithAlpha(0.7f)};
            Host().Find("Medal/Rim")->Require<Image>().color = Palette::gold;
            Host().Require<Image>().color = Color::Hex(0x2c4560);
        }
    }
};

void BuildRow(Object& row) {
    row.Add<UiRect>(Placement::Sized(rowSize));
    row.Add<Image>(Sprites::Get("ui/rounded"), Palette::line.WithAlpha(0.05f));
    row.Add<EarnedLook>();

    // Medal and picture share a centre 76 from the left edge. The medal, 112 wide, thus spans 20
    // to 132, and the texts begin at 152.
    const auto onLeft = [](float size) { return Placement::CenteredAt(Anchor::left, {76.f, 0.f}, Vec2::All(size)); };
    Object& medal = AddImage(row, "Medal", onLeft(112.f), "ui/circle", Palette::night.WithAlpha(0.8f)).Host();
    AddImage(medal, "Rim", Placement::Fill(), "ui/ring_thin", Palette::line.WithAlpha(0.25f));
    AddImage(row, "AchievementImage", onLeft(100.f), "");

    Object& information = AddLayout(row, "AchievementInformation", Placement::Fill({152.f, 0.f, 20.f, 0.f}),
                                    Layout::Column(4.f, Anchor::left))
                              .Host();
    AddFittedLabel(information, "AchievementTitle", "", TitleStyle(34.f, Palette::gold), Anchor::left);
    AddFittedLabel(information, "AchievementDescription", "", BodyStyle(26.f), Anchor::left);
}

}  // namespace

Achievements& AddAchievementsScreen(Scene& scene) {
    Object& canvas = AddCanvas(scene, "AchievementsMenu", CanvasOrder::subMenu);
    canvas.SetActive(false);

    // Two rows of 720 and a gap of 16 make 1456; the dialog adds 64 on either side.
    const float listWidth = 2.f * rowSize.x + gap;
    Object& panel = AddDialog(canvas, "Achievements", listWidth + 128.f);
    UiRect& list = AddLayout(panel, "List", Placement::Sized({listWidth, 0.f}), Layout::Grid(rowSize, gap));
    // The placement gives a height of 0, so the list must take its height from the rows it holds.
    list.fitHeight = true;

    auto& achievements = canvas.Add<Achievements>();
    achievements.lockedSprite = Sprites::Get("ui/lock");
    achievements.listRowTemplate = Template("AchievementRow", BuildRow);
    achievements.listContainer = list.Host();
    AddCloseButton(panel, [&achievements] { achievements.CloseAchievementsMenu(); });
    return achievements;
}

}  // namespace content
