/*
 * Checks how enemies are drawn without letting the drawing touch the rules. One fight is run with
 * and without a window and its survivors are compared; other tests read material values, mirrored
 * transforms or pixels from a screenshot. Damage goes through the health component and a frame is
 * stepped before each look is read.
 */
#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/enemies/enemy_arena.hpp"

namespace game {
namespace {

/// Where everyone stands after a short fight of all kinds, in which some die and some are cleared away.
std::vector<Vec2> PlacesAfterAFight(WindowMode window) {
    EnemyArena arena({.app = {.window = window, .width = 160, .height = 90}});
    arena.frameSeconds = 0.1f;
    std::vector<Ref<Enemy>> enemies;
    for (const Template& kind : content::AllEnemyTemplates()) {
        // The places come from Random, so the two runs can agree only if drawing takes no numbers
        // from the sequence that the fight uses.
        enemies.emplace_back(arena.Spawn(kind.Name().Text(), Random::InsideUnitCircle() * 12.f));
    }
    arena.Step(1.f);

    // Enemies leave by three routes: killed, destroyed, and destroyed at once. Index 10 needs at
    // least eleven templates.
    arena.Kill(*enemies[0]);
    arena.Kill(*enemies[10]);
    Destroy(enemies[1]->Host());
    DestroyImmediate(enemies[2]->Host());
    arena.StepFrames();
    // Remains belong to the look alone: they must exist with a window and be absent without one.
    EXPECT_EQ(FindObject("Remains") != nullptr, window != WindowMode::None);
    arena.Step(4.f);
    EXPECT_EQ(FindObject("Remains"), nullptr) << "stains must clear themselves away";

    std::vector<Vec2> places;
    for (const Enemy* enemy : enemies) {
        // References to enemies that are gone read as null. Survivors keep their spawn order, so a
        // different number of survivors fails the comparison as surely as a moved one.
        if (enemy) places.push_back(enemy->Host().Position());
    }
    return places;
}

TEST(EnemyLook, NeverChangesTheFightAndLeavesNothingBehind) {
    EXPECT_EQ(PlacesAfterAFight(WindowMode::Offscreen), PlacesAfterAFight(WindowMode::None));
}

// Returns a reference to the live material, so each call after a stepped frame reads current
// values.
const Material& BodyOf(const Enemy& enemy) {
    return enemy.Host().Child("Body")->GetInChildren<SpriteRenderer>()->material;
}

TEST(EnemyLook, StaysInkUnderSmallTicksButLightsItsRimAtAHeavyBlow) {
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    Enemy& enemy = arena.Dummy({5.f, 0.f});
    arena.Step(0.1f);
    const auto flashAfter = [&](int damage) {
        arena.HealthOf(enemy).TakeDamage(damage, StatisticIdentifierCollection::Fire, 1.f);
        arena.StepFrames();
        // The amount counts only up to its limit, so the smaller of the two is compared.
        return std::min(BodyOf(enemy).hitEffectAmount, BodyOf(enemy).hitEffectLimit);
    };

    EXPECT_LT(flashAfter(1), 0.1f);
    EXPECT_EQ(BodyOf(enemy).outlineThickness, 0.f);
    EXPECT_GT(flashAfter(arena.HealthOf(enemy).GetHealthPoints() / 2), 0.1f);
    EXPECT_GT(BodyOf(enemy).outlineThickness, 0.f);
    EXPECT_GT(BodyOf(enemy).outlineColor.a, 0.5f);
}

/// HSL lightness, from 0 to 1, of the middle of a figure's main picture, as drawn.
float DrawnLightness(const Screenshot& shot, const SpriteRenderer& picture) {
    const Affine place = picture.Host().LocalToWorld();
    const Rect& bounds = picture.sprite.Bounds();
    std::vector<float> lightness;
    // Samples the middle two fifths of the picture each way, about nine by nine points. For a
    // picture 2 units wide, u = 0.2 lies 0.4 units from the centre.
    for (float u = -0.2f; u <= 0.2f; u += 0.05f) {
        for (float v = -0.2f; v <= 0.2f; v += 0.05f) {
            const Vec2 pixel = Camera::Main()->WorldToScreen(place.Point(bounds.Center() + bounds.Size() * Vec2{u, v}));
            const Color color = shot.At(ToInt(pixel.x), ToInt(pixel.y));
            lightness.push_back((std::max({color.r, color.g, color.b}) + std::min({color.r, color.g, color.b})) / 2.f);
        }
    }
    // Takes the median, so a few very bright or dark details do not sway the result. Only the
    // middle element is put in place; the rest stays unsorted.
    std::ranges::nth_element(lightness, lightness.begin() + lightness.size() / 2);
    return lightness[lightness.size() / 2];
}

TEST(EnemyLook, EveryHeroStaysLighterThanAnEnemyInTheFullestFlash) {
    for (const char* character : {"Vessamine", "Orion", "Phoenix"}) {
        EnemyArena arena(
            {.character = character, .app = {.window = WindowMode::Offscreen, .width = 640, .height = 360}});
        std::vector<Ref<Enemy>> enemies;
        for (const Template& kind : content::AllEnemyTemplates()) {
            if (kind.Name() == Symbol("EnemyMaya")) continue;  // she would fill the view
            const int place = static_cast<int>(enemies.size());
            Enemy& enemy =
                arena.Spawn(kind.Name().Text(), {static_cast<float>(place % 6) * 5.f - 12.5f, place < 6 ? 4.f : -7.f});
            enemy.Stopped = true;
            enemies.emplace_back(enemy);
        }
        arena.Step(1.f);

        for (int blow = 0; blow < 3; ++blow) {
            for (const Enemy* enemy : enemies) {
                // Halves what is left, so repeated blows stay heavy without using up the health:
                // if the damage lands unchanged, 100 goes to 50, 25 and 13.
                EnemyArena::HealthOf(*enemy).TakeDamage(EnemyArena::HealthOf(*enemy).GetHealthPoints() / 2,
                                                        StatisticIdentifierCollection::Base, 1.f);
            }
            arena.StepFrames();
            const Screenshot shot = Screenshot::Take();
            // In play the hero leans, bobs and walks out of the light, which takes up to a sixth off the middle of
            // the figure: the lead has to be clear, not a hair.
            constexpr float lead = 0.1f;
            // The lead is taken off the hero once, so a hero drawn at 0.6 needs every enemy below
            // 0.5.
            const float hero = DrawnLightness(shot, *arena.Player().Child("Sprite")->Get<SpriteRenderer>()) - lead;
            for (const Enemy* enemy : enemies) {
                const SpriteRenderer& body = *enemy->Host().Child("Body")->GetInChildren<SpriteRenderer>();
                EXPECT_LT(DrawnLightness(shot, body), hero)
                    << enemy->Host().Name() << " after blow " << blow << " beside " << character;
            }
        }
    }
}

TEST(EnemyLook, TheFinalBossTurnsRoundWithoutMirroringHerTrail) {
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    if (!Graphics::HasComputeShaders()) GTEST_SKIP();
    // Set before the spawn, so that the boss is created with the setting already in force.
    arena.EditSave([](PersistentData& save) { save.performanceMode = false; });
    const Object& maya = arena.Spawn("EnemyMaya", {}).Host();

    for (const float side : {20.f, -20.f}) {
        arena.Player().Teleport({side, 0.f});
        arena.StepFrames();
        // With the player at x = 20 the boss is mirrored, and at x = -20 she is not; the wake must
        // stay unmirrored in both cases.
        EXPECT_EQ(maya.LocalToWorld().Mirrors(), side > 0.f);
        EXPECT_FALSE(maya.Child("InkWake")->LocalToWorld().Mirrors());
    }
}

}  // namespace
}  // namespace game
