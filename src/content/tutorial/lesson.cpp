/*
 * Builds the tutorial on top of the shared arena by adding an altar, a wisp as guide and a speech
 * bubble. The `TutorialManager` receives references to all of them, together with the player, the
 * bound inputs and the template of a ranged enemy. The bubble's tail looks after itself: on each
 * late step `TailToWisp` compares the bubble's place on screen with the wisp's.
 */
#include "content/tutorial/lesson.hpp"

#include "content/altars/altar.hpp"
#include "content/data/weapons.hpp"
#include "content/enemies/enemies.hpp"
#include "content/input_bindings.hpp"
#include "content/scenes/fight.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace content {
namespace {

// The wisp is a sprite with a light and looping particles, all in one object, so they move
// together.
Object& AddGuide(Scene& scene) {
    constexpr Color shine = Color::Hex(0x9fe8e8);
    Object& guide = scene.Add("Guide", {-2.5f, 2.f});
    guide.Add<SpriteRenderer>(Sprites::Get("menu/guide"), Sorting{SortingLayer::Effects, 1}, Material::Unlit());
    guide.Add<Light2D>(5.f, shine, 0.5f);
    guide.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                               .rate = 14.f,
                                               .shape = EmitterShape::Disc(0.4f),
                                               .lifetime = {0.6f, 1.3f},
                                               .gravity = {0.f, -0.8f},
                                               .size = {0.15f, 0.35f},
                                               .color = shine});
    return guide;
}

/// Points the bubble's tail at the wisp: down when the bubble floats above it, up when it had to make way below it, and
/// not at all when it stands aside.
class TailToWisp : public Component {
public:
    TailToWisp(UiRect& bubble, Object& wisp) : bubble(bubble), wisp(wisp) {}

private:
    void LateStep() override {
        const Camera* camera = Camera::Main();
        // Without a camera the wisp has no place on screen, and the tail stays as it was.
        if (!camera) return;
        UiRect& tail = Host().Require<UiRect>();
        const Rect around = bubble->ScreenRect();
        // The wisp is in world units and the bubble in a canvas, so both are compared in screen
        // pixels.
        const Vec2 target = camera->WorldToScreen(wisp->Position());
        const bool below = target.y<around.min.y, above = target.y> around.max.y;
        tail.alpha = below || above ? 1.f : 0.f;

        // It turns about its middle, which lies just outside the edge, and reaches in to cover the outline there.
        tail.anchorMin = tail.anchorMax = below ? Anchor::bottom : Anchor::top;
        tail.pivot = Anchor::center;
        // How far the tail may slide from the middle, in canvas units and 50 short of either end.
        // A bubble 700 units wide allows 300 each way; one of 100 or less holds the tail in the
        // middle, since the limit never goes below zero.
        const float room = std::max(around.Size().x / Canvas::Scale() * 0.5f - 50.f, 0.f);
        const float across = Clamp((target.x - around.Center().x) / Canvas::Scale(), -room, room);
        // For a tail 28 units high this is 14 - 4 = 10: its middle lies 10 units beyond the edge,
        // and 4 units of it overlap the bubble.
        const float outside = tail.size.y * 0.5f - 4.f;
        tail.anchoredPosition = {across, below ? -outside : outside};
        // The picture points down when not turned, so it needs half a turn for a wisp above the
        // bubble.
        Host().SetLocalRotation(below ? 0.f : 180.f);
    }

    Ref<UiRect> bubble;
    Ref<Object> wisp;
};

// The wisp must already be in `lesson.targetCharacterTransform`, as the tail is tied to it here.
// The text starts empty, and the lesson keeps references to both text and bubble.
void AddSpeech(Scene& scene, TutorialManager& lesson) {
    Object& canvas = AddCanvas(scene, "Speech", CanvasOrder::hud);
    UiRect& bubble = AddLayout(canvas, "Bubble", {.pivot = Anchor::bottom, .size = {700.f, 0.f}},
                               Layout::Column(0.f).Padded(Padding::Sides(34.f, 20.f)));
    // The bubble grows with its text up to `maxWidth`, and is held on the screen even when the
    // wisp is near an edge.
    bubble.fitWidth = bubble.fitHeight = bubble.keepOnScreen = true;
    bubble.maxWidth = 760.f;
    bubble.Host().Add<Image>(Sprites::Get("ui/rounded"), Palette::panel);
    bubble.Host().Add<Image>(Sprites::Get("ui/outline"), Palette::line.WithAlpha(0.6f));
    // The tail points down at the wisp, and reaches into the bubble to cover its outline there.
    const Placement belowTheMiddle{Anchor::bottom, Anchor::bottom, Anchor::top, {0.f, 4.f}, {44.f, 28.f}};
    UiRect& tail = AddImage(bubble.Host(), "Tail", belowTheMiddle, "ui/speech_tail").Frame();
    // Keeps the tail out of the bubble's column, where it would take up room like a line of text.
    tail.ignoreLayout = true;
    tail.Host().Add<TailToWisp>(bubble, *lesson.targetCharacterTransform);

    lesson.speechBubble = bubble;
    lesson.tutorialText = AddFittedLabel(bubble.Host(), "Text", "", BodyStyle(36.f, Palette::bright));
    lesson.offset = {0.f, 1.6f};
}

}  // namespace

void BuildLesson(Scene& scene) {
    const Fight fight = AddFight(scene);
    Object& altar = scene.Add("Altar", {12.f, 7.f});
    BuildAltar(altar, WeaponOf(WeaponType::SHURIKEN));

    auto& lesson = scene.Add("TutorialManager").Add<TutorialManager>();
    lesson.playerTransform = fight.player;
    lesson.altarTransform = altar;
    lesson.targetCharacterTransform = AddGuide(scene);
    // The same numbers as the wisp's starting position in `AddGuide`.
    lesson.friendOffset = {-2.5f, 2.f};
    lesson.friendMoveSpeed = 5.f;
    lesson.movementInput = Bound(Action::Move);
    lesson.teleportInput = Bound(Action::Teleport);
    lesson.toggleRangeInput = Bound(Action::ToggleRange);
    lesson.rangeEnemyTemplate = EnemyTemplate("EnemyRange");
    lesson.hud = {fight.hud.corner};
    // Has to follow the assignment of the guide, which it reads from `lesson`.
    AddSpeech(scene, lesson);
}

}  // namespace content
