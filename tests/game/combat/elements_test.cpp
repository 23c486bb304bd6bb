/*
 * Checks the elements a hit can carry: debuffs, chains, light, explosions and auras, and the items
 * that link one of them to another. Effects are triggered by a real strike of the weapon or
 * directly through StartChain, StrikeWithLight, Detonate or AddDebuff, and then measured by the
 * health a dummy lost or by the damage booked for one element. The stats on run() decide whether
 * and how strongly an effect acts, so they are set before the trigger. Several effects need some
 * frames to land, hence the short steps before the results are read.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider.hpp"
#include "engine/render/world_text.hpp"
#include "game/combat/electric_chain.hpp"
#include "game/combat/explosion.hpp"
#include "game/combat/light_damage.hpp"
#include "game/combat/tier4_items.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/run/attack_manager.hpp"
#include "support/sparring.hpp"

namespace game {
namespace {

using support::Sparring;
using Kind = StatisticIdentifierCollection;
using enum WeaponType;

/// The initials of what the enemy suffers from, with "I" for ice.
std::string Ailments(const Object& enemy) {
    // The letters come in a fixed order, so a whole set of ailments can be compared as one string:
    // bleeding, fire and ice give "BFI", whichever came first.
    return std::string(Sparring::Suffers<Bleeding>(enemy) ? "B" : "") + (Sparring::Suffers<Chaos>(enemy) ? "C" : "") +
           (Sparring::Suffers<Fire>(enemy) ? "F" : "") + (Sparring::Suffers<Freeze>(enemy) ? "I" : "") +
           (Sparring::Suffers<KnockBack>(enemy) ? "K" : "") + (Sparring::Suffers<Stun>(enemy) ? "S" : "");
}

// The damage is far beyond a dummy's health and is booked as Base, a kind whose total the tests
// here do not read, so a killing does not disturb the sums of the elements.
void Kill(Object& enemy) { enemy.Require<Health>().TakeDamage(1'000'000'000, Kind::Base, 1.f); }

TEST(HitPipeline, EachWeaponDealsItsOwnDebuffsAndEveryElementButOnlyWithTheStats) {
    const std::pair<WeaponType, std::string> cases[] = {
        {LASERSCHWERT, "BCFKS"}, {SCYTHE, "BCFKS"},     {RAPIER, "BCFKS"},      {SHURIKEN, "BCFI"},
        {SPEAR, "BCF"},          {FAUSTGOTTES, "BCFS"}, {FLAMETHROWER, "BCFI"},
    };
    for (const auto& [weapon, ailments] : cases) {
        // At 0 nothing may happen. At 101 a chance rolled out of a hundred cannot fail, so a
        // single hit is enough to see everything the weapon can deal.
        for (const int strength : {0, 101}) {
            SCOPED_TRACE(WeaponTypeName(weapon) + " at " + std::to_string(strength));
            Sparring arena(weapon);
            // The auras deal bleeding and frost by themselves. Left on, they would give the dummy
            // ailments that do not come from the weapon, such as ice under the sword.
            FindObject("AuraAnchor")->SetActive(false);
            GameSettings& run = arena.run();
            // Assigning, not adding, also replaces what the weapon's own bonus has put there, such
            // as the sword's bleeding, so 0 is really 0.
            run.bleedingDamagePercentage = run.chaosDamagePercentage = run.fireDamagePercentage = strength;
            run.freezingSlowdownPercentage = run.knockBackRangePercentage = run.stunChancePercentage = strength;
            run.explosionDamagePercentage = run.electricDamagePercentage = run.lightDamagePercentage = strength;

            const Object& dummy = arena.AddDummy({3.f, 0.f});
            ASSERT_TRUE(arena.StepUntil([&] { return Sparring::HealthLost(dummy) > 0; }));
            EXPECT_EQ(Ailments(dummy), strength > 0 ? ailments : "");
            // The ailments are read in the frame of the first hit, while explosion, chain and
            // light get two more frames to deal their damage.
            arena.StepFrames(2);
            for (const DamageType* element : {&Kind::Explosion, &Kind::Electric, &Kind::Light}) {
                EXPECT_EQ(Sparring::Dealt(*element) > 0, strength > 0) << element->Name();
            }
        }
    }
}

TEST(ElectricChain, HurtsOneEnemyFewerThanItHasLinks) {
    // The pairs are links and enemies hurt: 3 links hurt 2. With 9 links it would be 8, but just
    // four dummies are within reach of one another.
    for (const auto& [links, hurt] : {std::pair{1, 0}, {3, 2}, {9, 4}}) {
        Sparring arena(SPEAR);
        arena.run().electricDamagePercentage = 50;
        std::vector<Object*> row;
        // Four dummies stand 2 apart, and the last is 34 away from its nearest neighbour, so the
        // chain has to end at the gap although it has links left.
        for (const float x : {-20.f, -18.f, -16.f, -14.f, 20.f}) row.push_back(&arena.AddDummy({x, 15.f}));

        ElectricChain<DamageDealer>::StartChain(row[0]->Require<Collider>(), links);
        // The damage falls on the front of the row, beginning with the dummy the chain starts at.
        // No time is stepped before the check, so the player's spear cannot have added anything.
        for (int i = 0; const Object* enemy : row) {
            EXPECT_EQ(Sparring::HealthLost(*enemy), i++ < hurt ? AttackManager::calculateElectricDamage() : 0) << links;
        }
        // The lines follow the links and not the damage: a chain of 1 hurts nobody but still takes
        // a line, and 9 links stop at the 4 dummies they can reach.
        EXPECT_EQ(ElectricChainLineRendererPool::Get().instances, std::min(links, 4));
        arena.Step(0.25f);
        EXPECT_FALSE(FindObject("Bolt") || FindObject("ChainReaction"));
    }
}

TEST(HitPipeline, CappedPicturesNeverCostDamage) {
    Sparring arena;
    // The save is edited before the scene is entered again, so that the run starts with
    // performance mode on. The stats are set after that, on the run that is then played.
    Sparring::EditSave([](PersistentData& save) { save.performanceMode = true; });
    arena.Enter("Game");
    arena.StepFrames();
    arena.run().electricDamagePercentage = arena.run().lightDamagePercentage = 50;
    Object& dummy = arena.AddDummy({15.f, 0.f});

    for (int i = 0; i < 40; ++i) {
        // Two links hurt one enemy, so each round adds the electric damage exactly once. No frame
        // passes within the loop, so no picture can expire and make room for another.
        ElectricChain<DamageDealer>::StartChain(dummy.Require<Collider>(), 2);
        StrikeWithLight();
    }
    EXPECT_EQ(Sparring::Dealt(Kind::Electric), 40 * AttackManager::calculateElectricDamage());
    EXPECT_EQ(Sparring::Dealt(Kind::Light), 40 * AttackManager::calculateLightDamage());
    // Of 40 triggers 30 get a picture, while the sums above still count all 40. Limiting the
    // damage along with the pictures would leave 30 there.
    EXPECT_EQ(ElectricChainLineRendererPool::Get().instances, 30);
    EXPECT_EQ(LightDamagePool::Get().instances, 30);
    arena.Step(1.1f);
    EXPECT_EQ(LightDamagePool::Get().instances, 0);
}

TEST(LightDamage, StrikesDifferentEnemiesAndOnlyThoseInView) {
    Sparring arena;
    arena.run().lightDamagePercentage = 50;
    arena.run().lightDamageTargets = 3;
    // There are as many targets as dummies, but the one at y = 22 is out of view. The strike left
    // over must neither go to it nor fall a second time on the other two.
    const Object* dummies[] = {&arena.AddDummy({15.f, 0.f}), &arena.AddDummy({-15.f, 0.f}),
                               &arena.AddDummy({0.f, 22.f})};
    StrikeWithLight();

    EXPECT_EQ(Sparring::HealthLost(*dummies[0]), AttackManager::calculateLightDamage());
    EXPECT_EQ(Sparring::HealthLost(*dummies[1]), AttackManager::calculateLightDamage());
    EXPECT_EQ(Sparring::HealthLost(*dummies[2]), 0);
}

TEST(Explosion, HurtsOnEveryEntryForHalfASecond) {
    Sparring arena;
    arena.run().explosionDamagePercentage = 50;
    Object& dummy = arena.AddDummy({20.f, 0.f});
    const Vec2 inside = dummy.Position();
    const Object& bystander = arena.AddDummy({26.f, 0.f});

    ExplosionDamage::Detonate(inside);
    // The dummy enters at about 0, 0.28 and 0.56 seconds. The first two entries hurt, the third
    // comes after the half second, so the count stays at 2.
    for (const int entries : {1, 2, 2}) {
        dummy.Teleport(inside);
        arena.Step(0.2f);
        EXPECT_EQ(Sparring::HealthLost(dummy), entries * AttackManager::calculateExplosionDamage());
        // Moving it out and stepping for a moment lets the collision end. Without this the next
        // Teleport would not count as a new entry.
        dummy.Teleport(inside + Vec2{0.f, 8.f});
        arena.Step(0.08f);
    }
    EXPECT_EQ(Sparring::HealthLost(bystander), 0);
}

TEST(Explosion, ReachesAsFarAsItsRadiusSays) {
    Sparring arena;
    arena.run().explosionDamagePercentage = 50;
    const Object& dummy = arena.AddDummy({20.f, 0.f});
    const auto& body = dummy.Require<CircleCollider>();

    for (const int radius : {4, 7}) {
        // A depth of -0.05 leaves a gap between blast and body and must not hurt. One of 0.05
        // makes them overlap and must.
        for (const float depth : {-0.05f, 0.05f}) {
            arena.run().explosionRadius = radius;
            const int before = Sparring::HealthLost(dummy);
            // Two circles touch when their centres are the sum of their radii apart. With a radius
            // of 4 and a body of 0.5, a depth of 0.05 puts the centres 4.45 apart.
            ExplosionDamage::Detonate(body.Center() + Vec2{0.f, static_cast<float>(radius) + body.Radius() - depth});
            // Longer than the half second an explosion lasts, so it is over before the next one is
            // set off with another radius.
            arena.Step(0.6f);
            EXPECT_EQ(Sparring::HealthLost(dummy) > before, depth > 0.f) << radius << ", " << depth;
        }
    }
}

TEST(Auras, AppearWithTheirElementAndGrowWithTheirRadius) {
    struct Case {
        const char* tag;
        // Pointers to members let one loop set a different stat for each aura.
        int RunStats::*percentage;
        float RunStats::*radius;
        bool (*acts)(const Object&);
    };
    const Case cases[] = {
        {"BleedAura", &RunStats::bleedingDamagePercentage, &RunStats::bleedingAuraRadiusMultiplier,
         Sparring::Suffers<Bleeding>},
        {"SlowAura", &RunStats::freezingSlowdownPercentage, &RunStats::freezingAuraRadiusMultiplier,
         Sparring::Suffers<Freeze>},
        {"ThornAura", &RunStats::thornAuraDamagePercentage, &RunStats::thornAuraRadiusMultiplier,
         [](const Object& enemy) { return Sparring::HealthLost(enemy) > 0; }},
    };
    for (const Case& aura : cases) {
        SCOPED_TRACE(aura.tag);
        Sparring arena;
        // Without projectiles the weapon cannot hurt the dummies or make them bleed, so whatever
        // acts on them must be the aura.
        arena.run().projectileAmount = 0;
        const Object& near = arena.AddDummy({-2.5f, 0.f});
        const Object& far = arena.AddDummy({6.5f, 0.f});
        EXPECT_FALSE(FindWithTag(aura.tag));

        arena.run().*aura.percentage = 30;
        // More than a second, since the bleeding aura needs an enemy to stay inside for a full
        // second before it acts.
        arena.Step(1.2f);
        EXPECT_NEAR(FindWithTag(aura.tag)->LocalScale().x, 0.745f, 0.001f);
        EXPECT_TRUE(aura.acts(near));
        EXPECT_FALSE(aura.acts(far));

        // The aura that did not reach the dummy at 6.5 before has to do so at three times the
        // radius, while the run is going on.
        arena.run().*aura.radius = 3.f;
        arena.Step(1.2f);
        EXPECT_TRUE(aura.acts(far));
    }
}

TEST(Tier4Items, EachLinksOneEffectToAnotherWhileTheRunHasThatElement) {
    // Chaos acts when its carrier dies, so a second dummy is put on the enemy's spot, afflicted
    // and killed there. The bolts then start right at the enemy.
    const auto chaosBolts = [](Sparring& arena, Object& enemy) {
        arena.run().chaosDamagePercentage = 10;
        Object& carrier = arena.AddDummy({});
        carrier.Teleport(enemy.Position());
        carrier.GetInChildren<DebuffController>()->AddDebuff<Chaos>();
        Kill(carrier);
    };
    const auto chain = [](Sparring&, Object& enemy) {
        ElectricChain<DamageDealer>::StartChain(enemy.Require<Collider>(), 2);
    };
    const auto blast = [](Sparring&, Object& enemy) { ExplosionDamage::Detonate(enemy.Position()); };
    const auto light = [](Sparring&, Object&) { StrikeWithLight(); };
    // The burning dummy dies 1 unit beside the enemy. The fire stat is set here because the row of
    // the table varies the explosion stat instead.
    const auto burningDeath = [](Sparring& arena, Object& enemy) {
        arena.run().fireDamagePercentage = 10;
        Object& torch = arena.AddDummy({});
        torch.Teleport(enemy.Position() + Vec2{1.f, 0.f});
        torch.GetInChildren<DebuffController>()->AddDebuff<Fire>();
        Kill(torch);
    };
    // Reads the damage booked for the element and not the enemy, so it relies on the sums starting
    // from zero with each new Sparring.
    const auto shocked = [](const Object&) { return Sparring::Dealt(Kind::Electric) > 0; };
    const auto blasted = [](const Object&) { return Sparring::Dealt(Kind::Explosion) > 0; };

    // A row names the item to collect, the stat of the element it brings in, what sets it off and
    // what must follow. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    struct Case {
        void (Sparring::*collect)();
        int RunStats::*element;
        void (*cause)(Sparring&, Object&);
        bool (*effect)(const Object&);
    };
    const Case cases[] = {
        {&Sparring::Collect<ChaosAppliesBleeding>, &RunStats::bleedingDamagePercentage, chaosBolts,
         Sparring::Suffers<Bleeding>},
        {&Sparring::Collect<ChaosAppliesElectric>, &RunStats::electricDamagePercentage, chaosBolts, shocked},
        {&Sparring::Collect<ElectricAppliesBleeding>, &RunStats::bleedingDamagePercentage, chain,
         Sparring::Suffers<Bleeding>},
        {&Sparring::Collect<ExplosionAppliesElectric>, &RunStats::electricDamagePercentage, blast, shocked},
        {&Sparring::Collect<ExplosionAppliesFire>, &RunStats::explosionDamagePercentage, burningDeath, blasted},
        {&Sparring::Collect<LightAppliesChaos>, &RunStats::chaosDamagePercentage, light, Sparring::Suffers<Chaos>},
        {&Sparring::Collect<LightAppliesElectric>, &RunStats::electricDamagePercentage, light, shocked},
    };
    for (const Case& test : cases) {
        // The item with its element must work, while the item without the element and the element
        // without the item must do nothing.
        for (const auto& [collected, percentage] : {std::pair{true, 30}, {true, 0}, {false, 30}}) {
            Sparring arena;
            if (collected) (arena.*test.collect)();
            arena.run().*test.element = percentage;
            Object& enemy = arena.AddDummy({15.f, 0.f});
            arena.StepFrames();

            test.cause(arena, enemy);
            arena.Step(0.2f);
            // The difference of the two pointers is the index of the row, which tells the cases
            // apart in a failure message.
            EXPECT_EQ(test.effect(enemy), collected && percentage > 0) << "case " << &test - cases;
        }
    }
}

TEST(Tier4Items, ACriticalHitHealsOncePerItemAndShowsWhatItHealed) {
    Sparring arena(SPEAR);
    arena.Collect<CriticalAppliesHeal>();
    arena.Collect<CriticalAppliesHeal>();
    arena.Collect<IncreaseLifesteal>();
    // Above 100, so each hit is critical. Regeneration is switched off below, so that hits are the
    // one source of healing.
    arena.run().criticalDamageProbability = 101;
    arena.run().healthRegenerationPerSecond = 0.f;
    arena.run().SetHealthPoints(1);
    arena.AddDummy({3.f, 0.f});

    arena.StrikeOnce(0.3f);
    EXPECT_EQ(arena.run().healthPoints, 3);
    std::vector<std::string> texts;
    for (const Object* object : FindAllWithTag("Untagged")) {
        if (const auto* text = object->Get<WorldText>()) texts.push_back(text->text);
    }
    // Two separate texts of "+1 HP", not one of "+2 HP", show that the two collected items heal
    // independently.
    EXPECT_THAT(texts, testing::Contains("+1 HP").Times(2));

    arena.run().lifeStealPercentage = 101;
    // From 3, two critical heals of 1 make 5 and the lifesteal adds 2. In the first strike the
    // lifesteal chance had not been raised yet.
    arena.StrikeOnce(0.3f);
    EXPECT_EQ(arena.run().healthPoints, 7) << "two critical heals of 1, and a lifesteal of 2";
}

}  // namespace
}  // namespace game
