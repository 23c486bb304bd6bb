/*
 * Plays small scenes in an arena without a weapon: hits on a dummy, experience orbs, a pickup,
 * floating texts and bars. Actors are created or taken from a pool and set up, then time is
 * stepped and the outcome read from the run, the materials or objects found by name. Orbs and
 * numbers from a pool go inactive when done, while the boss orb and the dust are destroyed, so
 * those two are watched through a Ref that turns false.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/actors/pickups.hpp"
#include "content/data/weapons.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/actors/comparison_bars.hpp"
#include "game/actors/floating_dust_text.hpp"
#include "game/actors/floating_text.hpp"
#include "game/actors/health.hpp"
#include "game/actors/item_spawner.hpp"
#include "game/actors/xp.hpp"
#include "game/flow/game_manager.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/enemy_helper.hpp"
#include "support/game_fixture.hpp"

namespace game {
namespace {

using Kinds = StatisticIdentifierCollection;

// Armour changes nothing and dying does nothing, so the points drop by exactly the damage that
// gets through.
struct StrawHealth : Health {
    void Die() override {}
    int GetMaxHealthPoints() const override { return 1000; }
    int GetHealthPoints() const override { return points; }
    void SetHealthPoints(int value) override { points = value; }
    int CalculateDamageWithArmor(int damage) const override { return damage; }

    int points = 1000;
};

class Actors : public testing::Test, public support::Arena {
protected:
    Actors() : Arena({.weapon = std::nullopt}) {}

    StrawHealth& AddStrawMan() {
        Object& straw = Object::Create("Straw");
        straw.Add<SpriteRenderer>(Sprites::Disc(), Sorting{}, Material::EnemyShader());
        straw.AddChild("Shadow").Add<SpriteRenderer>(Sprites::Disc());
        straw.Add<ShaderManager>();
        StrawHealth& health = straw.Add<StrawHealth>();
        // Lets the new components start before a test hits the figure or reads its material.
        StepFrames();
        return health;
    }

    Xp& DropOrb(float distance, int value) {
        Xp& orb = XpPool::Take();
        orb.Init(Player().Position() + Vec2{distance, 0.f}, value);
        return orb;
    }

    static Object& AddPanel() { return AddRect(Object::Create("Canvas").Add<Canvas>().Host(), "Panel").Host(); }
    static Image& AddFill(Object& parent, Symbol name) { return AddRect(parent, name).Host().Add<Image>(); }
};

TEST_F(Actors, ADamageNumberTellsKindAndStrength) {
    struct Case {
        const DamageType& type;
        float factor;
        const char* text;
        Color color;
        float scale;
    };
    StrawHealth& health = AddStrawMan();
    // The exclamation mark and the red need a factor of 2 on base damage: 1.999 is drawn just as
    // large, but plain and white, and fire keeps its own colour. The size stays within bounds too,
    // since a factor of 0 still gives 0.42.
    for (const Case& each : {Case{Kinds::Base, 1.f, "20", Color::White(), 0.6f},
                             {Kinds::Base, 2.f, "20!", {1.f, 0.f, 0.f}, 0.9f},
                             {Kinds::Base, 1.999f, "20", Color::White(), 0.9f},
                             {Kinds::Fire, 2.f, "20", {0.f, 1.f, 0.f}, 0.9f},
                             {Kinds::Chaos, 0.f, "20", Color::Black(), 0.42f}}) {
        health.TakeDamage(20, each.type, each.factor);
        const Object& number = *FindObject("DamageNumber");
        EXPECT_EQ(number.Require<WorldText>().text, each.text);
        EXPECT_EQ(number.Require<WorldText>().color, each.color);
        EXPECT_FLOAT_EQ(number.LocalScale().x, each.scale);
        // The next number has the same name, so the old one must be gone before FindObject looks
        // again.
        ASSERT_TRUE(StepUntil([] { return !FindObject("DamageNumber"); }));
    }
    // Five hits of 20 take 100 whatever their factor: here it shapes only the number shown, and
    // the damage passed in is already final.
    EXPECT_EQ(health.points, 900);
}

TEST_F(Actors, TheCapSkipsNumbersButNeverDamageUntilTheRunIsOver) {
    StrawHealth& health = AddStrawMan();
    for (int i = 0; i < 70; ++i) health.TakeDamage(1, Kinds::Base, 1.f);
    // No time passes between the hits, so no number can expire: 50 are shown, 20 are skipped, and
    // all 70 points are still lost.
    EXPECT_EQ(FloatingTextPool::Get().instances, 50);

    GameManager::Instance->EndGame();
    health.TakeDamage(1, Kinds::Base, 1.f);
    // The hit after the end of the game is ignored, otherwise this would be 929.
    EXPECT_EQ(health.points, 930);
}

TEST_F(Actors, AHitFlashesTheFigureButNotItsShadow) {
    StrawHealth& health = AddStrawMan();
    const Material& body = health.Host().Require<SpriteRenderer>().material;
    health.Host().Require<ShaderManager>().SetInitialHitEffectColor({1.5f, 0.f, 0.f});
    health.TakeDamage(1, Kinds::Base, 1.f);
    Step(0.2f);
    // The flash holds its full amount at 0.2 seconds and is over by 0.28. The reference to the
    // material stays live, so it shows the change without another lookup.
    EXPECT_EQ(body.GetFloat("_HitEffectAmount"), 1.f);
    EXPECT_EQ(health.Host().Child("Shadow")->Require<SpriteRenderer>().material.hitEffectAmount, 0.f);

    Step(0.08f);
    EXPECT_EQ(body.GetFloat("_HitEffectAmount"), 0.f);
    EXPECT_EQ(body.GetColor("_HitEffectColor"), (Color{1.5f, 0.f, 0.f}));
}

TEST_F(Actors, EveryEnemyLookIsDrawnAfreshWithinItsRangesWhileThePlayersIsFixed) {
    using testing::AllOf, testing::Ge, testing::Le;
    Object& figure = Object::Create("Figure");
    figure.SetTag(EnemyHelper::activeEnemyTag);
    const Material& body = figure.Add<SpriteRenderer>(Sprites::Disc(), Sorting{}, Material::EnemyShader()).material;
    ShaderManager& look = figure.Add<ShaderManager>();
    StepFrames();

    std::set<std::pair<float, float>> directions;
    for (int draw = 0; draw < 100; ++draw) {
        // Draw 0 checks the look the figure got by itself in its first frame; the later ones are
        // redrawn by hand.
        if (draw > 0) look.initEnemy();
        EXPECT_THAT(body.GetFloat("_DistorsionScale"), AllOf(Ge(1.f), Le(3.f)));
        EXPECT_THAT(body.GetFloat("_DistorsionStrength"), AllOf(Ge(0.01f), Le(0.03f)));
        EXPECT_THAT(body.GetFloat("_DissolveScale"), AllOf(Ge(40.f), Le(80.f)));
        EXPECT_EQ(body.GetFloat("_DissolveScale"), look.InitialDissolveScale());
        EXPECT_EQ(body.GetColor("_OutlineColor"), Color::Black());
        EXPECT_EQ(body.GetFloat("_DissolveOutlineThickness"), 0.02f);
        const Vec2 direction = body.GetVector("_DistorsionDirection");
        directions.insert({direction.x, direction.y});
    }
    // Equality asks for more than the range: all four pairs of -1 and 0 must have turned up. If
    // they are equally likely, a hundred draws miss one about once in a trillion runs.
    EXPECT_EQ(directions, (std::set<std::pair<float, float>>{{-1.f, -1.f}, {-1.f, 0.f}, {0.f, -1.f}, {0.f, 0.f}}));

    const ShaderManager& hero = Player().Require<ShaderManager>();
    EXPECT_EQ(hero.InitialOutlineColor(), Color::White());
    EXPECT_EQ(hero.InitialOutlineThickness(), 0.01f);
    EXPECT_EQ(hero.InitialDistorsionStrength(), 0.f);
    EXPECT_EQ(hero.InitialDissolveOutlineThickness(), 0.f);
}

TEST_F(Actors, OnlyAnOrbInReachFliesAndTheBonusRoundsUp) {
    run().xpPercentage = 130;
    const Xp& far = DropOrb(6.f, 11);
    const Xp& near = DropOrb(3.f, 11);
    // Raised only once both orbs lie there. The far one still stays put, so a reach given at the
    // drop does not grow afterwards.
    run().xpCollectionPercentage = 1000;
    Step(1.f);
    // 11 * 130 / 100 = 14.3, rounded up to 15.
    EXPECT_EQ(run().Xp(), 15);
    EXPECT_FALSE(near.Host().IsActive());
    EXPECT_TRUE(far.Host().IsActive());

    run().xpPercentage = -50;
    DropOrb(3.f, 11);
    Step(1.f);
    // A negative percentage yields nothing; it does not take experience away.
    EXPECT_EQ(run().Xp(), 15);
}

TEST_F(Actors, AnOrbLiesStillOnceThePlayerIsGone) {
    const Xp& orb = DropOrb(3.f, 11);
    // Two frames let the orb, which is in reach, set off before its target vanishes.
    StepFrames(2);
    DestroyImmediate(Player());
    const Vec2 left = orb.Host().Position();
    Step(1.f);
    EXPECT_EQ(orb.Host().Position(), left);
}

TEST_F(Actors, OnlyThePlayerSetsAnOrbOff) {
    const Xp& orb = DropOrb(20.f, 11);
    const Vec2 dropped = orb.Host().Position();
    Object& stranger = Object::Create("Stranger", dropped + Vec2{2.f, 0.f});
    // Gives the stranger a child of this name, so that a missing one cannot be what keeps the orb
    // still.
    stranger.AddChild("Center");
    orb.Host().SendContact(stranger.Add<CircleCollider>(1.f));
    Step(0.5f);
    EXPECT_EQ(orb.Host().Position(), dropped);
}

TEST_F(Actors, ACollectedOrbShowsItsGainAtTheLevelRing) {
    AudioManager& audio = *AudioManager::Instance;
    audio.UpdateVolume(0.f, 1.f);
    // The expected volume is taken from the sound's own row, so the check at the end holds when
    // that row is retuned; only the factor 0.2 is fixed here.
    const auto row = std::ranges::find(audio.soundEffects, Sound::Lifesteal, &SoundEffect::sound);
    ASSERT_NE(row, audio.soundEffects.end());
    DropOrb(3.f, 12);
    // Drops what was played up to now, so that only the sounds of the pickup are judged.
    played.clear();
    Step(1.f);

    const Object& number = *FindObject("XpNumber");
    EXPECT_EQ(number.Require<WorldText>().text, "+12 XP");
    EXPECT_EQ(number.Require<WorldText>().color, (Color{219.f / 255.f, 127.f / 255.f, 66.f / 255.f}));
    EXPECT_EQ(number.Parent(), &Camera::Main()->Host());

    std::vector<std::string> heard;
    for (const auto& clip : played) heard.push_back(clip.name);
    EXPECT_THAT(heard, testing::Contains(testing::StartsWith("xpPickup")));
    EXPECT_THAT(played, testing::Contains(
                            testing::AllOf(testing::Field(&PlayedClip::name, "Lifesteal"),
                                           testing::Field(&PlayedClip::volume, testing::FloatEq(row->volume * 0.2f)))));
}

TEST_F(Actors, ADamageNumberSwellsShrinksRisesAndWaitsOutAPause) {
    FloatingText& number = FloatingTextPool::Take();
    // These fields have to be set before Init. Zero offset and zero spread make the start exact,
    // and 2 seconds at 0.5 units a second give a rise of about 1.
    number.destroyTime = 2.f;
    number.floatSpeed = 0.5f;
    number.offset = {};
    number.randomizeIntensity = {};
    const Vec2 start{20.f, -20.f};
    number.Init(start, Color::White(), "7", 1.f);

    Step(0.4f);
    EXPECT_NEAR(number.Host().LocalScale().x, 0.72f, 0.01f);
    EXPECT_NEAR(number.Host().Position().y - start.y, 0.2f, 0.01f);

    Time::SetScale(0.f);
    Step(5.f);
    EXPECT_TRUE(number.Host().IsActive());
    Time::SetScale(1.f);
    // Scaled time now stands at 0.4 + 1.56 = 1.96 seconds, as the 5 paused ones do not count. The
    // next 0.06 passes the limit of 2 and returns the number to the pool.
    Step(1.56f);
    EXPECT_TRUE(number.Host().IsActive());
    EXPECT_NEAR(number.Host().LocalScale().x, 0.3f, 0.02f);
    EXPECT_NEAR(number.Host().Position().y - start.y, 1.f, 0.02f);
    Step(0.06f);
    EXPECT_FALSE(number.Host().IsActive());
    EXPECT_EQ(FloatingTextPool::Get().instances, 0);
}

TEST_F(Actors, ABossOrbPaysOnceWhileItLingers) {
    const Ref<Xp> orb = Instantiate(content::BossXpOrbTemplate()).Require<Xp>();
    orb->Init(Player().Position(), 100);
    Step(1.f);
    // The orb was in contact for many frames, yet paid its 100 a single time before it was
    // destroyed.
    EXPECT_EQ(run().Xp(), 100);
    EXPECT_FALSE(orb);
}

TEST_F(Actors, APickUpGivesAnItemOfTheLevelsTier) {
    ItemSpawner::Instance->SpawnByLevel(Player());
    Step(0.1f);
    ASSERT_EQ(run().collectedItems.size(), 1u);
    EXPECT_EQ(run().collectedItems[0]->tier->tierLevel, 1);
    // The cast takes just the stats out of the run; they must differ from the initial ones because
    // the item has had its effect.
    EXPECT_NE(static_cast<RunStats>(run()), RunStats::Initial());
}

TEST_F(Actors, ABarFillsAtOnceAndItsTrailFollows) {
    Object& panel = AddPanel();
    const Text& text = AddRect(panel, "Text").Host().Add<Text>();
    Bar& bar = panel.Add<Bar>();
    bar.fillImage = AddFill(panel, "Fill");
    bar.trailingFillImage = AddFill(panel, "Trail");

    bar.ChangeFill(1200.f, 2400.f);
    Step(0.5f);
    EXPECT_EQ(text.text, "1,200");
    EXPECT_EQ(bar.fillImage->FillAmount(), 0.5f);
    EXPECT_EQ(bar.fillImage->color.a, 0.5f);
    // The trail still shows its full start after half a second and has caught up with the fill
    // after a whole one.
    EXPECT_EQ(bar.trailingFillImage->FillAmount(), 1.f);
    Step(0.5f);
    EXPECT_EQ(bar.trailingFillImage->FillAmount(), 0.5f);

    // A maximum of 0 must give an empty bar and not a division by zero.
    bar.ChangeFill(3.f, 0.f);
    EXPECT_EQ(bar.fillImage->FillAmount(), 0.f);
}

TEST_F(Actors, AComparisonBarMeasuresAgainstTheBestWeapon) {
    Object& panel = AddPanel();
    const Image& fill = AddFill(panel, "DamageFill");
    auto& bar = panel.Add<DamageBar>();
    run().selectedWeapon = content::WeaponOf(WeaponType::SPEAR);
    bar.ChangeFill();
    // An image starts out full, so 0 shows that the bar was really emptied when it had no best
    // weapon to measure against.
    EXPECT_EQ(fill.FillAmount(), 0.f);

    bar.weapons = {run().selectedWeapon, content::WeaponOf(WeaponType::SCYTHE)};
    // The first entry is also the selected weapon, so this changes both: 3 against a best of 4
    // fills 0.75. The bar is never handed its image, which it finds below the panel.
    bar.weapons[0]->baseDamage = 3;
    bar.weapons[1]->baseDamage = 4;
    bar.ChangeFill();
    EXPECT_EQ(fill.FillAmount(), 0.75f);
}

TEST_F(Actors, DustGrowsRisesFadesAndGoes) {
    const Ref<Object> dust = Object::Create("Dust");
    const WorldText& text = dust->Add<WorldText>("poof");
    dust->Add<FloatingDustText>();
    Step(1.5f);
    EXPECT_NEAR(dust->LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(dust->Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(text.color.a, 0.5f, 0.02f);
    // That makes 2.04 seconds in all, just past the end of its life. From here on only the Ref may
    // be used, as the text went with its object.
    Step(0.54f);
    EXPECT_FALSE(dust);
}

}  // namespace
}  // namespace game
