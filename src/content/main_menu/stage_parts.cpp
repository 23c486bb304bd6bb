#include "content/main_menu/stage_parts.hpp"

#include "content/input_bindings.hpp"
#include "game/services/platform_checker.hpp"

namespace content {
namespace {

constexpr int stepCount = 3;

void AddStepDots(Object& panel, int step) {
    const Placement corner = Placement::At(Anchor::topRight, {-62.f, -48.f}, {110.f, 40.f});
    Object& dots = AddLayout(panel, "Steps", corner, Layout::Row(20.f, Anchor::right)).Host();
    for (int i = 1; i <= stepCount; ++i) {
        const Color color = i <= step ? Palette::gold : Palette::line.WithAlpha(0.2f);
        AddImage(dots, "Step", Placement::Sized(Vec2::All(i == step ? 20.f : 14.f)), "ui/rounded_small", color)
            .Host()
            .SetLocalRotation(45.f);
    }
    for (const Object& dot : dots.Children()) dot.Require<Image>().sliceScale = 0.35f;
}

}  // namespace

void SetUpStageCanvas(SetUpStage& stage, CameraRig& camera) {
    stage.Host().SetActive(false);
    stage.virtualCamera = camera;
    stage.backAction = Bound(Action::Back);

    const float side = PlatformChecker::isMobileDevice() ? 112.f : 84.f;
    const Placement corner = Placement::At(Anchor::topLeft, {36.f, -36.f}, Vec2::All(side));
    Button& back = AddIconButton(
        stage.Host(), "Back", "ui/back", [&stage] { stage.BackAction(); }, corner);
    // Keys and gamepads have the back action, and must not stray from the choices.
    back.navigable = false;
}

UiRect& AddStagePanel(Object& canvas, const Placement& placement, std::string heading, int step, float delay) {
    UiRect& panel = AddPanel(canvas, "Panel", placement);
    AddEntrance(panel, {-80.f, 0.f}, delay);

    const float width = placement.size.x - 112.f;
    AddLabel(panel.Host(), "Heading", Placement::At(Anchor::top, {0.f, -36.f}, {width, 64.f}), std::move(heading),
             TitleStyle(44.f), Anchor::left);
    AddImage(panel.Host(), "Rule", Placement::At(Anchor::top, {0.f, -106.f}, {width, 2.f}), "",
             Palette::line.WithAlpha(0.2f));
    AddStepDots(panel.Host(), step);
    return panel;
}

Object& AddChoiceCard(Object& row, const std::string& caption, Vec2 size) {
    Object& card = AddImage(row, caption, Placement::Sized(size), "ui/plate").Host();
    AddLabel(card, "Label", Placement::At(Anchor::bottom, {0.f, 16.f}, {size.x, 48.f}), caption, TitleStyle(34.f));
    return card;
}

UiRect& AddMobileConfirm(Object& canvas, const char* text, Callback confirm) {
    const Placement corner = Placement::At(Anchor::bottomRight, {-90.f, 50.f}, {400.f, 120.f});
    Object& button = AddButton(canvas, text, text, std::move(confirm), corner).Host();
    button.Require<CustomButton>().label->color = Palette::gold;
    button.GetInChildren<Text>()->style.size = 50.f;
    button.Add<MobileOnly>();
    return button.Require<UiRect>();
}

}  // namespace content
