/*
 * Assembles the hero from engine and game components and wires their references, inputs and
 * effects. AddHero makes what the menu and the fight share: a body, a collider, the figure, the
 * weapon mount and the cursor. AddPlayer then adds movement, health, dash, auras, light and range
 * circles, while AddMenuHero only hands out the character switcher. The order matters, because
 * later steps require components that earlier ones added. The pools for projectiles and element
 * effects are set up separately, on an object of their own.
 */
#include "content/player/player.hpp"

#include "content/data/characters.hpp"
#include "content/input_bindings.hpp"
#include "content/player/auras.hpp"
#include "content/player/bursts.hpp"
#include "content/player/element_effects.hpp"
#include "content/player/hero_effects.hpp"
#include "content/player/hero_figure.hpp"
#include "content/player/melee_attacks.hpp"
#include "content/player/projectiles.hpp"
#include "content/player/ranged_attacks.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "game/actors/player_tag.hpp"
#include "game/combat/attack.hpp"
#include "game/player/character_health.hpp"
#include "game/player/cursor_range_checker.hpp"
#include "game/player/dash.hpp"
#include "game/player/level_up_effect.hpp"
#include "game/player/movement.hpp"
#include "game/player/range_visualization.hpp"
#include "game/player/weapon_controller.hpp"

namespace content {
namespace {

// Above the feet, which are the player's origin. The weapon mount, the light and the attack range
// circle share this point.
constexpr Vec2 chest{0.f, 0.9f};

/// With no enemy to face, the hero looks where they are going instead of walking backwards.
struct FaceTheWay final : Component {
    // Leaves the facing alone while time stands still or an attack is engaged, so that this does
    // not turn the hero away from a target.
    void LateStep() override {
        // Looked up on every step, since the attack below the mount may change or be absent;
        // without one, movement alone decides.
        const Attack* attack = mount->GetInChildren<Attack>();
        if (Time::Scale() <= 0.f || (attack && attack->IsEngaged())) return;
        // Below a sideways speed of 1 the last facing stays, so that walking straight up or down,
        // or coming to a halt, does not make the hero flip.
        if (std::abs(body->velocity.x) > 1.f) Face(Host(), body->velocity.x);
    }

    // Both are set by AddMount and are read without a check.
    Ref<Object> mount;
    Ref<RigidBody> body;
};

void AddFigure(Object& player) {
    HeroFigure& figure = HeroFigure::AddTo(player);
    player.Add<ShaderManager>();

    // The switcher sits on the torso's object, whose sprite the figure watches to change costume.
    auto& switcher = figure.Torso().Add<CharacterSwitcher>();
    // The same material that the figure refreshes on every drawn frame while keeping its colour,
    // so a dye set here lasts.
    switcher.capeMaterial = figure.capeMaterial;
    switcher.switchEffect = SwitchPuff();
    // Needs at least one character. The torso sprite of each character must have a costume in
    // HeroFigure, or drawing throws.
    switcher.initialCharacter = AllCharacters().front();
}

void AddDash(Object& player) {
    auto& dash = player.Add<Dash>();
    // Added without an offset, unlike "Center", so dashes are measured from the feet.
    dash.center = player.AddChild("DashCenter");
    dash.dashLineRenderer = DashLine();
    dash.arrivalParticles = DashArrival();
    dash.dashDirectionInput = Bound(Action::DashDirection);
    dash.dashExecutionInput = Bound(Action::Dash);
    dash.flickAction = Bound(Action::Flick);
}

void AddCursor(Object& player) {
    auto& cursor = player.Add<CursorRangeChecker>();
    cursor.characterTransform = player;
    cursor.cursorInsideRange = Sprites::Get("cursors/inside_range");
    cursor.cursorOutsideRange = Sprites::Get("cursors/outside_range");
}

// Call it after the rigid body has been added, which it requires for the facing.
void AddMount(Object& player) {
    Object& mount = player.AddChild("Mount", chest);
    mount.Add<WeaponController>().weaponTemplates = {
        LaserschwertAttackTemplate(), ScytheAttackTemplate(),      ShurikenAttackTemplate(),     SpearAttackTemplate(),
        RapierAttackTemplate(),       FaustGottesAttackTemplate(), FlameThrowerAttackTemplate(),
    };

    auto& facing = player.Add<FaceTheWay>();
    // The object that carries the weapon controller, so the facing finds attacks below it.
    facing.mount = mount;
    facing.body = player.Require<RigidBody>();
}

// Kind is the component that shows or hides the circle. Both circles listen to the same action, so
// one input serves the two.
template <class Kind>
void AddRangeCircle(Object& circle, Color color) {
    circle.Add<LineRenderer>(Sorting{SortingLayer::GroundEffects, 2}).color = color;
    circle.Add<Kind>().showVisualization = Bound(Action::ToggleRange);
}

/// All that the menu and the fight have in common.
Object& AddHero(Scene& scene) {
    Object& player = scene.Add("Character");
    player.SetTag(playerTag);
    player.SetLayer("Player");
    // Needed in the menu too: the figure reads its velocity on every drawn frame, and AddMount
    // requires it.
    player.Add<RigidBody>();
    // Smaller than the figure, so that a near miss is a miss; it covers the feet, at which enemies aim.
    player.Add<CircleCollider>(0.6f, Vec2{0.f, 0.55f});
    player.AddChild("Center", chest);

    // Adds the sorting group that AddPlayer later requires.
    AddFigure(player);
    AddMount(player);
    AddCursor(player);
    return player;
}

}  // namespace

Object& AddPlayer(Scene& scene) {
    Object& player = AddHero(scene);
    player.Add<Movement>().movementInput = Bound(Action::Move);
    player.Add<CharacterHealth>();
    AddDash(player);
    AddAuras(player);

    // Every warning aims at the hero and every enemy crowds them, so in a fight they stand above both, in their own
    // light.
    player.Require<SortingGroup>().sorting.layer = SortingLayer::Foreground;
    player.AddChild("Light", chest).Add<Light2D>(6.f, Color{0.9f, 0.95f, 0.8f}, 0.3f);

    auto& levelUp = player.Add<LevelUpEffect>();
    levelUp.gameSettings = GameSettings::Instance();
    levelUp.levelUpParticles = LevelUpBurst();

    // The attack range is drawn around the chest, where the weapons are mounted, and the dash
    // range around the feet.
    AddRangeCircle<AttackRangeVisualization>(player.AddChild("AttackRange", chest), Color::White().WithAlpha(0.5f));
    AddRangeCircle<DashRangeVisualization>(player.AddChild("DashRange"), Hue::electric.WithAlpha(0.55f));
    return player;
}

// Dereferences the search result unchecked; this relies on AddFigure having put a switcher on the
// torso.
CharacterSwitcher& AddMenuHero(Scene& scene) { return *AddHero(scene).GetInChildren<CharacterSwitcher>(); }

void AddCombatPools(Scene& scene) {
    Object& pools = scene.Add("CombatPools");
    AddProjectilePools(pools);
    AddElementPools(pools);
}

}  // namespace content
