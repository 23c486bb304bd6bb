/*
 * Assembles every enemy as a template: a builder adds the kind and its health, then
 * `BuildCreature` adds the parts common to all, and bosses get a bar and a light on top. The
 * templates are made once and found by name, and the same name leads to the enemy's tuning.
 * `AddEnemyPools` hands the ordinary ones to the pools of a scene.
 */
#include "content/enemies/enemies.hpp"

#include "content/actors/pickups.hpp"
#include "content/arena/arena.hpp"
#include "content/enemies/boss_bars.hpp"
#include "content/enemies/enemy_colors.hpp"
#include "content/enemies/enemy_data.hpp"
#include "content/enemies/enemy_debuffs.hpp"
#include "content/enemies/enemy_look.hpp"
#include "content/enemies/hazards.hpp"
#include "content/enemies/shots.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "game/enemies/boss_health.hpp"
#include "game/enemies/debuffs/chaos_projectile.hpp"
#include "game/enemies/enemy_aura_detector.hpp"
#include "game/enemies/enemy_collision_damage.hpp"
#include "game/enemies/enemy_pools.hpp"
#include "game/enemies/enemy_projectile.hpp"
#include "game/enemies/hazards/hint.hpp"
#include "game/enemies/hazards/hint_line.hpp"
#include "game/enemies/inverse_scale.hpp"
#include "game/enemies/kinds/enemy_maya.hpp"
#include "game/navigation/flow_field_agent.hpp"
#include "game/services/enemy_helper.hpp"

namespace content {
namespace {

/// What every enemy has beside its kind and its health, which must be there already.
EnemyLook& BuildCreature(Object& self, const Anatomy& anatomy, float size) {
    // The tuning is found by the object's name, so a template's name must match its entry in the
    // enemy data.
    EnemyConfiguration& tuning = ConfigurationOf(self.Name());
    self.Require<Enemy>().configuration = tuning;
    self.Require<EnemyHealth>().configuration = tuning;
    // Only kinds that derive from `ShootingEnemy` get a shot; for the others `Get` gives null.
    if (auto* shooter = self.Get<ShootingEnemy>()) shooter->projectileTemplate = EnemyShotTemplate();

    self.SetTag(EnemyHelper::activeEnemyTag);
    self.SetLayer("Enemy");
    self.Add<CircleCollider>(anatomy.radius * size, anatomy.center * size).trigger = true;
    self.Add<EnemyCollisionDamage>(tuning);
    self.Add<EnemyAuraDetector>().auraLayerMask = Layer("Aura");
    self.Add<ShaderManager>();

    // Wide and firm enough that a crowd stays a crowd of figures, and does not melt into one blot.
    auto& agent = self.Add<FlowFieldAgent>();
    // The gap of 0.35 does not grow with the size. An imp keeps 0.8 + 0.35 = 1.15, and the boss
    // brawler 1.25 * 1.6 + 0.35 = 2.35.
    agent.repulsionRadius = anatomy.radius * size + 0.35f;
    agent.repulsionStrength = 0.9f;

    // `DressAsBoss` looks this child up by name for its light, so it must run after
    // `BuildCreature`.
    self.AddChild("Enemy", anatomy.center * size);  // what weapons aim at
    self.AddChild("Center", anatomy.muzzle * size);
    self.AddChild("AttackCenter", anatomy.muzzle * size);
    AddDebuffs(self, anatomy, size);
    return EnemyLook::AddTo(self, anatomy, size);
}

/// A boss stands in its own light.
void DressAsBoss(Object& self, float lightRadius, Color lightColor) {
    self.Child("Enemy")->Add<Light2D>(lightRadius, lightColor, 0.5f);
}

// The builder keeps a reference to the anatomy and runs later, so pass one of the constants in
// `Anatomies`, never a temporary.
template <class Kind>
Template Ordinary(Symbol name, const Anatomy& anatomy) {
    return {name, [&anatomy](Object& self) {
                // The kind and the health go first, since `BuildCreature` requires both to hand
                // them their tuning.
                self.Add<Kind>();
                self.Add<EnemyHealth>();
                BuildCreature(self, anatomy, 1.f);
                // Only ordinary enemies get these; neither `WaveBoss` nor `BuildMaya` adds them.
                AddStaggerDebuffs(self, anatomy);
            }};
}

// Lets an ordinary kind return as a boss under another name, and so with other tuning, at its own
// size. `title` is kept as a bare pointer, which suits string literals.
template <class Kind>
Template WaveBoss(Symbol name, const Anatomy& anatomy, float size, const char* title) {
    return {name, [&anatomy, size, title](Object& self) {
                self.Add<Kind>();
                auto& health = self.Add<EnemyMiniBossHealth>();
                health.bossXP = BossXpOrbTemplate();
                // The height is measured from the feet and scaled with the body: for the boss
                // brawler 2.9 * 1.6 + 0.3 = 4.94.
                health.healthBar = AddBarAboveHead(self, title, anatomy.height * size + 0.3f);
                BuildCreature(self, anatomy, size).rim = EnemyColors::amber;
                DressAsBoss(self, 7.f, EnemyColors::amber);
            }};
}

// Built by hand because she needs templates for her own attacks and the bar along the bottom of
// the screen. The order is that of the other bosses: kind, health, common parts, light.
void BuildMaya(Object& self) {
    auto& maya = self.Add<EnemyMaya>();
    maya.projectile = LaserTemplate();
    maya.chargeHintTemplate = ChargeHintTemplate();
    maya.spawnProjectileTemplate = SummoningShotTemplate();
    self.Add<EnemyBossHealth>().healthBar = AddFinalBossBar(self, "Maya, Queen of the Ink");
    BuildCreature(self, Anatomies::maya, 1.f);
    DressAsBoss(self, 11.f, EnemyColors::violet);
    AddInkWake(self, 22.f).Add<InverseScale>();
}

}  // namespace

const std::vector<Template>& AllEnemyTemplates() {
    using namespace Anatomies;
    // Built at the first call and kept for good, so references from `EnemyTemplate` stay valid.
    // The names are the keys for both the lookup and the tuning.
    static const std::vector<Template> templates{
        Ordinary<EnemyBase>("EnemyBase", imp),
        Ordinary<EnemyBaseRoam>("EnemyBaseRoam", inkcap),
        Ordinary<EnemyBat>("EnemyBat", bat),
        Ordinary<EnemyWorm>("EnemyWorm", worm),
        Ordinary<EnemyBrawler>("EnemyBrawler", brawler),
        Ordinary<EnemyCharge>("EnemyCharge", boar),
        Ordinary<EnemyChargeRoam>("EnemyChargeRoam", beetle),
        Ordinary<EnemyRange>("EnemyRange", hexer),
        Ordinary<EnemyRangeRoam>("EnemyRangeRoam", watcher),
        Ordinary<EnemyRangeRunAway>("EnemyRangeRunAway", stilt),
        WaveBoss<EnemyBrawler>("BossBrawler", brawler, 1.6f, "Old Knuckles"),
        WaveBoss<EnemyCharge>("BossCharge", boar, 2.f, "Gloomtusk"),
        WaveBoss<EnemyThavok>("EnemyThavok", thavok, 1.f, "Thavok"),
        Template("EnemyMaya", BuildMaya),
    };
    return templates;
}

// Throws for an unknown name, so a misspelt one shows up where it is asked for.
const Template& EnemyTemplate(std::string_view name) {
    const auto found = std::ranges::find(AllEnemyTemplates(), Symbol(name), &Template::Name);
    if (found == AllEnemyTemplates().end()) throw std::out_of_range(Format("there is no enemy \"{}\"", name));
    return *found;
}

void AddEnemyPools(Scene& scene) {
    Object& pools = scene.Add("EnemyPools");
    // Takes the ten ordinary enemies. The four bosses have no pool here.
    auto& manager = pools.Add<EnemyPoolManager>();
    manager.enemyBaseTemplate = EnemyTemplate("EnemyBase");
    manager.enemyBaseRoamTemplate = EnemyTemplate("EnemyBaseRoam");
    manager.enemyBatTemplate = EnemyTemplate("EnemyBat");
    manager.enemyChargeTemplate = EnemyTemplate("EnemyCharge");
    manager.enemyChargeRoamTemplate = EnemyTemplate("EnemyChargeRoam");
    manager.enemyRangeTemplate = EnemyTemplate("EnemyRange");
    manager.enemyRangeRoamTemplate = EnemyTemplate("EnemyRangeRoam");
    manager.enemyRangeRunAwayTemplate = EnemyTemplate("EnemyRangeRunAway");
    manager.enemyWormTemplate = EnemyTemplate("EnemyWorm");
    manager.enemyBrawlerTemplate = EnemyTemplate("EnemyBrawler");

    // Shots, hints and chaos bolts have pools of their own on the same object.
    pools.Add<EnemyProjectilePool>(EnemyShotTemplate(), 60);
    pools.Add<HintPool>(SpawnHintTemplate(), 20);
    pools.Add<HintLinePool>(HintLineTemplate(), 20);
    pools.Add<ChaosProjectilePool>(ChaosBoltTemplate(), 40);
}

}  // namespace content
