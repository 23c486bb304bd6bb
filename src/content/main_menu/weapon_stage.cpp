#include "content/altars/altar.hpp"
#include "content/data/weapons.hpp"
#include "content/input_bindings.hpp"
#include "content/main_menu/stage_parts.hpp"
#include "content/main_menu/stages.hpp"
#include "engine/os/screen.hpp"
#include "game/player/altar/altar_click_handler.hpp"

namespace content {
namespace {

constexpr Vec2 panelSize{1180.f, 390.f};

/// From the hero outwards, for the weapons in the order of their file. All are in view on a 4:3 screen.
constexpr Vec2 altarPlaces[weaponTypeCount] = {
    {-6.f, 1.2f}, {-10.f, 1.2f}, {-14.f, 1.2f}, {-4.f, -2.7f}, {-8.f, -2.7f}, {-12.f, -2.7f}, {-16.f, -2.7f},
};
/// On a squarer or a tall screen the view is too narrow for the rows, and the altars stand closer, three across, in
/// the middle of the view between the panel and the confirm button.
constexpr Vec2 closerPlaces[weaponTypeCount] = {
    {-2.7f, 6.2f}, {-6.f, 6.2f}, {-9.3f, 6.2f}, {-4.35f, 2.2f}, {-7.65f, 2.2f}, {-4.35f, -1.8f}, {-7.65f, -1.8f},
};
/// Below this the rows' outer altars would leave the weapon stage's view.
constexpr float narrowestForRows = 1.3f;

/// Moves the altars to the places that the window's shape leaves in view.
class PlaceAltars : public Component {
    void LateStep() override {
        const Vec2* places = Screen::Aspect() >= narrowestForRows ? altarPlaces : closerPlaces;
        for (Object& site : Host().Children()) {
            if (site.LocalPosition() != *places) site.SetLocalPosition(*places);
            ++places;
        }
    }
};

/// Grows out of the ground whenever it is shown.
class Rise : public Component {
public:
    explicit Rise(float delay) : delay(delay) {}

private:
    void EnableStep() override {
        growth.Stop();
        Host().SetLocalScale(Vec2::All(0.01f));
        growth = Tween::Pause(delay).Then(TweenScale(Host(), Vec2::All(1.f), 0.3f).WithEase(Ease::OutBack)).Play(*this);
    }

    float delay;
    TweenHandle growth;
};

/// What the panel shows of the selected weapon.
struct Readout {
    Text &name, &subtitle, &info;
    DamageBar& damage;
    RangeBar& range;
    AttackSpeedBar& attackSpeed;
};

template <class Bar>
Bar& AddComparison(Object& column, const char* caption, Symbol fillName, Color color) {
    Object& row = AddRect(column, caption, Placement::Sized({380.f, 64.f})).Host();
    AddLabel(row, "Label", Placement::Fill(), caption, BoldStyle(26.f, Palette::line), Anchor::topLeft);

    Object& track = AddImage(row, "Bar", Placement::At(Anchor::bottom, {}, {380.f, 26.f}), "ui/bar_track").Host();
    AddImage(track, fillName, Placement::Fill(4.f), "ui/bar_fill", color).SetFillAmount(0.f);
    auto& bar = track.Add<Bar>();
    for (Weapon* weapon : AllWeapons()) bar.weapons.emplace_back(weapon);
    return bar;
}

Readout AddReadout(Object& panel) {
    const Placement left = Placement::At(Anchor::topLeft, {56.f, -122.f}, {640.f, 230.f});
    const Placement right = Placement::At(Anchor::topRight, {-56.f, -124.f}, {380.f, 220.f});
    Object& texts = AddLayout(panel, "Description", left, Layout::Column(2.f, Anchor::topLeft)).Host();
    Object& bars = AddLayout(panel, "Bars", right, Layout::Column(12.f)).Host();

    return {AddFittedLabel(texts, "Name", "", TitleStyle(54.f), Anchor::left),
            AddFittedLabel(texts, "Subtitle", "", TitleStyle(30.f, Palette::gold), Anchor::left),
            AddLabel(texts, "Info", Placement::Sized({640.f, 120.f}), "", BodyStyle(29.f), Anchor::left),
            AddComparison<DamageBar>(bars, "Damage", "DamageFill", Palette::amber),
            AddComparison<RangeBar>(bars, "Range", "RangeFill", Color::Hex(0x6fc3cc)),
            AddComparison<AttackSpeedBar>(bars, "Attack speed", "AttackSpeedFill", Palette::good)};
}

AltarWeaponChoice& AddAltar(Object& altars, Weapon& weapon, Vec2 place, const Readout& readout) {
    Object& site = altars.AddChild("Site", place);
    site.Add<Rise>(place.Length() * 0.015f);

    AltarWeaponChoice& altar = BuildAltar(site.AddChild(weapon.title + " Altar"), weapon);
    altar.weaponName = readout.name;
    altar.weaponSubtitle = readout.subtitle;
    altar.weaponInfo = readout.info;
    altar.damageBar = readout.damage;
    altar.rangeBar = readout.range;
    altar.attackSpeedBar = readout.attackSpeed;
    return altar;
}

WeaponButton& AddButtonOver(Object& canvas, AltarWeaponChoice& altar) {
    UiRect& rect = AddRect(canvas, altar.weapon->title, Placement::Sized({}));
    rect.pin = {altar.Host(), {0.f, 1.1f}, {3.2f, 3.6f}};

    auto& button = rect.Host().Add<WeaponButton>();
    button.altar = altar;
    button.weaponAltar = altar.Host();
    button.indicator = AddAltarBeam(altar.Host());
    rect.Host().Add<Button>().onClick.Subscribe(button, &WeaponButton::Next);
    return button;
}

}  // namespace

WeaponSelection& AddWeaponStage(Scene& scene, CameraRig& camera) {
    Object& canvas = AddCanvas(scene, "WeaponSelection", CanvasOrder::menu);
    auto& stage = canvas.Add<WeaponSelection>();
    stage.initialSelectedWeapon = WeaponOf(WeaponType::SHURIKEN);

    auto& clicks = canvas.Add<AltarClickHandler>();
    clicks.clickAction = Bound(Action::AltarClick);
    clicks.pointerAction = Bound(Action::Pointer);

    // The panel is empty until the camera has arrived and an altar is preselected, so it comes late.
    const Placement aboveAltars = Placement::At(Anchor::top, {-200.f, -36.f}, panelSize);
    const Readout readout = AddReadout(AddStagePanel(canvas, aboveAltars, "Choose your weapon", 2, 0.42f).Host());

    Object& altars = canvas.AddChild("Altars");
    altars.Add<PlaceAltars>();
    for (const Vec2* place = altarPlaces; Weapon * weapon : AllWeapons()) {
        WeaponButton& button = AddButtonOver(canvas, AddAltar(altars, *weapon, *place++, readout));
        button.weaponSelection = stage;
        stage.weaponButtons.emplace_back(button);
    }

    AddMobileConfirm(canvas, "Confirm", [&stage] { stage.WeaponSelectionConfirm(); });
    SetUpStageCanvas(stage, camera);
    return stage;
}

}  // namespace content
