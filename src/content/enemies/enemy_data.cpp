/*
 * Fills one `EnemyConfiguration` resource for each enemy template and each hazard from
 * enemies.json. Loading goes by the list of templates, not by the keys in the file, so a
 * template's name must match its row. Each row is stored under a path made from that name, and
 * `ConfigurationOf` builds the same path to find it, so the tuning is there once `LoadEnemies` has
 * run.
 */
#include "content/enemies/enemy_data.hpp"

#include "content/data/data_file.hpp"
#include "content/enemies/enemies.hpp"

namespace content {
namespace {

std::string PathOf(std::string_view name) { return "Enemies/" + std::string(name); }

// Registers the configuration and fills in what enemies and hazards share. It returns a reference
// to the stored resource, so whatever a caller sets afterwards lands in the same object.
EnemyConfiguration& ReadContactDamage(JsonReader& row, std::string_view name) {
    auto& tuning = Resources::Add<EnemyConfiguration>(PathOf(name));
    tuning.collisionDamage = row.Int("collisionDamage", 1, 100);
    tuning.collisionDamageIncreasePerWave = row.Float("collisionDamageIncreasePerWave", 0.f, 10.f);
    tuning.collisionTimeout = row.Int("collisionTimeout", 1, 10);
    return tuning;
}

void ReadEnemy(JsonReader& row, std::string_view name) {
    EnemyConfiguration& tuning = ReadContactDamage(row, name);
    tuning.healthPoints = row.Int("healthPoints", 1, 100'000);
    tuning.healthIncreasePerWave = row.Float("healthIncreasePerWave", 0.f, 1000.f);
    tuning.chaseSpeed = row.Float("chaseSpeed", 0.5f, 20.f);
    // The field's present value is the fallback, so a row without this key keeps the default of
    // `EnemyConfiguration`.
    tuning.acceleration = row.Float("acceleration", 0.5f, 50.f, tuning.acceleration);
    tuning.spawnAmount = row.Int("spawnAmount", 1, 20, tuning.spawnAmount);
    tuning.spawnAmountIncreasePerWave = row.Float("spawnAmountIncreasePerWave", 0.f, 2.f, 0.f);

    // Only enemies that charge have this section; for the others the charge fields keep their
    // defaults.
    if (row.Has("charge")) {
        row.Nested("charge", [&](JsonReader& charge) {
            tuning.chargeAttackSpeedPercentage = charge.Float("speedPercentage", 0.f, 1000.f);
            tuning.chargeAttackRange = charge.Float("range", 1.f, 60.f);
            tuning.chargeAttackReloadTime = charge.Float("reloadTime", 0.5f, 60.f);
        });
    }
    if (row.Has("shooting")) {
        row.Nested("shooting", [&](JsonReader& shooting) {
            tuning.rangeAttackSpeed = shooting.Float("speed", 1.f, 40.f);
            tuning.rangeAttackRange = shooting.Float("range", 1.f, 60.f);
            tuning.rangeAttackReloadTime = shooting.Float("reloadTime", 0.2f, 60.f);
        });
    }
}

void ReadHazards(JsonReader& hazards) {
    for (const std::string_view name : {"EnemyShot", "EdgeRunner", "Explosion"}) {
        hazards.Nested(name, [&](JsonReader& row) { ReadContactDamage(row, name); });
    }
    // The laser stands apart from the loop because it also has a speed and a range.
    hazards.Nested("Laser", [](JsonReader& row) {
        EnemyConfiguration& laser = ReadContactDamage(row, "Laser");
        laser.rangeAttackSpeed = row.Float("speed", 1.f, 40.f);
        laser.rangeAttackRange = row.Float("range", 1.f, 100.f);
    });
}

}  // namespace

void LoadEnemies() {
    ReadDataFile("enemies.json", [](JsonReader& file) {
        file.Nested("enemies", [](JsonReader& enemies) {
            for (const Template& enemy : AllEnemyTemplates()) {
                const Symbol name = enemy.Name();
                enemies.Nested(name.Text(), [&](JsonReader& row) { ReadEnemy(row, name.Text()); });
            }
        });
        file.Nested("hazards", ReadHazards);
    });
}

EnemyConfiguration& ConfigurationOf(std::string_view name) { return Resources::Load<EnemyConfiguration>(PathOf(name)); }

}  // namespace content
