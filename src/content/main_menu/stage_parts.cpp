/*
 * Holds what the set-up stages share: the panel with its heading and step marks, the choice cards,
 * the confirm button for phones and the finishing of a canvas. A stage first builds its canvas
 * from these parts and then has SetUpStageCanvas hide it, connect camera and back action, and add
 * the back button. Panels refit themselves to the window in every late step, through anchors and
 * scale, which leaves their position free for sliding.
 */
#include "content/main_menu/stage_parts.hpp"

#include "content/input_bindings.hpp"
#include "game/services/platform_checker.hpp"

namespace content {
namespace {

constexpr int stepCount = 3;
constexpr float greatestGrowth = 1.6f;
constexpr float sideMargin = 36.f;
/// Below the back button.
constexpr float clearOfTop = 170.f;

/// On a tall window, where the view is narrow and the panel small, the panel stands at the top, above the hero and the
/// altars, and grows as far as the window's width allows. It moves by its anchors, since its position is what slides
/// in and out.
class GrowOnTallWindow : public Component {
public:
    // Remembers where the panel belongs, so it has to be created after the panel is placed and
    // before anything slides it.
    explicit GrowOnTallWindow(const UiRect& home) : anchor(home.anchorMin), home(home.anchoredPosition) {}

private:
    void LateStep() override {
        UiRect& rect = Host().Require<UiRect>();
        const Vec2 room = Canvas::Size();
        const bool tall = room.y > room.x;
        // On a canvas 1080 wide, a panel of 860 grows by (1080 - 72) / 860 = 1.17. Just the growth
        // is capped: a panel of 1040 shrinks to 0.97 there.
        const float scale = tall ? std::min(greatestGrowth, (room.x - 2.f * sideMargin) / rect.size.x) : 1.f;
        Vec2 at = anchor;
        if (tall) {
            // Cancels the sideways offset to centre the panel: with a home of -430 and a width of
            // 1080 the anchor is 0.898, and 0.898 * 1080 - 430 = 540.
            at.x = 0.5f - home.x / room.x;
            // The distance from the canvas's top to that of the scaled panel, if the anchor stayed
            // as it is. The next line shifts the anchor by the difference: at a height of 1920, a
            // top of 530 moves up by 360 to reach 170, which adds 0.188 to the anchor.
            const float top = (1.f - at.y) * room.y - home.y - (1.f - rect.pivot.y) * rect.size.y * scale;
            at.y -= (clearOfTop - top) / room.y;
        }
        // Starts from the remembered anchor each time, so shifts don't add up, and a window that
        // turns wide again gets the old place and a scale of 1.
        rect.anchorMin = rect.anchorMax = at;
        Host().SetLocalScale(Vec2::All(scale));
    }

    Vec2 anchor, home;
};

void AddStepDots(Object& panel, int step) {
    const Placement corner = Placement::At(Anchor::topRight, {-62.f, -48.f}, {110.f, 40.f});
    Object& dots = AddLayout(panel, "Steps", corner, Layout::Row(20.f, Anchor::right)).Host();
    for (int i = 1; i <= stepCount; ++i) {
        // At step 2, the first mark is small and gold, the second large and gold, the third small
        // and faint. Steps count from 1.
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

    // The larger button for phones ends at 36 + 112 = 148, which still clears the 170 where a tall
    // window's panel begins.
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
    panel.Host().Add<GrowOnTallWindow>(panel);

    // The stages subtract the same 112 for their inner width, which keeps heading, rule and cards
    // in line.
    const float width = placement.size.x - 112.f;
    AddLabel(panel.Host(), "Heading", Placement::At(Anchor::top, {0.f, -36.f}, {width, 64.f}), std::move(heading),
             TitleStyle(44.f), Anchor::left);
    AddImage(panel.Host(), "Rule", Placement::At(Anchor::top, {0.f, -106.f}, {width, 2.f}), "",
             Palette::line.WithAlpha(0.2f));
    AddStepDots(panel.Host(), step);
    return panel;
}

Object& AddChoiceCard(Object& row, const std::string& caption, Vec2 size) {
    // The caption doubles as the object's name. The card does nothing on a click until the caller
    // adds that.
    Object& card = AddImage(row, caption, Placement::Sized(size), "ui/plate").Host();
    AddLabel(card, "Label", Placement::At(Anchor::bottom, {0.f, 16.f}, {size.x, 48.f}), caption, TitleStyle(34.f));
    return card;
}

// Hands out the rectangle rather than the button, so that a stage can slide it.
UiRect& AddMobileConfirm(Object& canvas, const char* text, Callback confirm) {
    const Placement corner = Placement::At(Anchor::bottomRight, {-90.f, 50.f}, {400.f, 120.f});
    Object& button = AddButton(canvas, text, text, std::move(confirm), corner).Host();
    button.Require<CustomButton>().label->color = Palette::gold;
    button.GetInChildren<Text>()->style.size = 50.f;
    button.Add<MobileOnly>();
    return button.Require<UiRect>();
}

}  // namespace content
