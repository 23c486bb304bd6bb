#include "engine/render/graphics.hpp"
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
        enemies.emplace_back(arena.Spawn(kind.Name().Text(), Random::InsideUnitCircle() * 12.f));
    }
    arena.Step(1.f);

    arena.Kill(*enemies[0]);
    arena.Kill(*enemies[10]);
    Destroy(enemies[1]->Host());
    DestroyImmediate(enemies[2]->Host());
    arena.StepFrames();
    EXPECT_EQ(FindObject("Remains") != nullptr, window != WindowMode::None);
    arena.Step(4.f);
    EXPECT_EQ(FindObject("Remains"), nullptr) << "stains must clear themselves away";

    std::vector<Vec2> places;
    for (const Enemy* enemy : enemies) {
        if (enemy) places.push_back(enemy->Host().Position());
    }
    return places;
}

TEST(EnemyLook, NeverChangesTheFightAndLeavesNothingBehind) {
    EXPECT_EQ(PlacesAfterAFight(WindowMode::Offscreen), PlacesAfterAFight(WindowMode::None));
}

TEST(EnemyLook, StaysInkUnderSmallTicksButFlashesAtAHeavyBlow) {
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    Enemy& enemy = arena.Dummy({5.f, 0.f});
    arena.Step(0.1f);
    const auto flashAfter = [&](int damage) {
        arena.HealthOf(enemy).TakeDamage(damage, StatisticIdentifierCollection::Fire, 1.f);
        arena.StepFrames();
        const Material& body = enemy.Host().Child("Body")->GetInChildren<SpriteRenderer>()->material;
        return std::min(body.hitEffectAmount, body.hitEffectLimit);
    };

    EXPECT_LT(flashAfter(1), 0.1f);
    EXPECT_GT(flashAfter(arena.HealthOf(enemy).GetHealthPoints() / 2), 0.5f);
}

TEST(EnemyLook, TheFinalBossTurnsRoundWithoutMirroringHerTrail) {
    EnemyArena arena({.app = {.window = WindowMode::Offscreen, .width = 160, .height = 90}});
    if (!Graphics::HasComputeShaders()) GTEST_SKIP();
    arena.EditSave([](PersistentData& save) { save.performanceMode = false; });
    const Object& maya = arena.Spawn("EnemyMaya", {}).Host();

    for (const float side : {20.f, -20.f}) {
        arena.Player().Teleport({side, 0.f});
        arena.StepFrames();
        EXPECT_EQ(maya.LocalToWorld().Mirrors(), side > 0.f);
        EXPECT_FALSE(maya.Child("InkWake")->LocalToWorld().Mirrors());
    }
}

}  // namespace
}  // namespace game
