/*
 * Turns waves.json into assets and hands them to the director of a scene. `LoadWaves` has to run
 * first, and only once the enemies are loaded, because every name in the file is looked up as an
 * enemy template. Names, ranges and the number of waves are checked while reading, so a mistake is
 * reported with its place in the file and not in the middle of a fight. The two directors share
 * their basic setup through a template.
 */
#include "content/waves/waves.hpp"

#include "content/data/data_file.hpp"
#include "content/enemies/enemies.hpp"
#include "content/enemies/hazards.hpp"
#include "content/tutorial/cards.hpp"
#include "game/enemies/boss_health.hpp"
#include "game/waves/endless_wave_manager.hpp"
#include "game/waves/wave_manager.hpp"

namespace content {
namespace {

using Bag = std::vector<WaveLevel::EnemySpawnObject>;

/// The item choice leads to the boss after this many.
constexpr int waveCount = 12;

// Wraps the list so that it can be kept among the resources and found by name.
struct EndlessBag : Asset {
    Bag entries;
};

/// Bosses have no pool to come from, and only they count for the reward, so neither can stand in for the other.
Template ReadEnemy(const JsonReader& place, std::string_view key, const std::string& name, bool boss) {
    try {
        const Template enemy = EnemyTemplate(name);
        const Object& prototype = enemy.Prototype();
        const bool isWaveBoss = prototype.Get<EnemyMiniBossHealth>() != nullptr;
        // The kind has to match what the caller wants: a wave boss under "enemies" is refused, and
        // so is an ordinary enemy under "bosses". Whatever has an `EnemyBossHealth` is refused in
        // both places.
        if (isWaveBoss == boss && !prototype.Get<EnemyBossHealth>()) return enemy;
    } catch (const std::exception& error) {
        // An unknown name throws without saying where it stood; this adds the key and the place in
        // the file.
        place.Fail(key, error.what());
    }
    // Stands outside the `try`, so its error is not caught and reported a second time. `Fail` must
    // not return, since there is no template to give back.
    place.Fail(key, Format("{} is no {}", name, boss ? "wave boss" : "ordinary enemy"));
}

// The keys of the JSON object are enemy names and the values whole numbers from 0 to 100, as in
// {"name": 40}. The name serves as the key in error messages too.
Bag ReadBag(JsonReader& parent, std::string_view key) {
    Bag bag;
    parent.Nested(key, [&](JsonReader& weights) {
        for (const std::string& name : weights.Keys()) {
            bag.push_back({ReadEnemy(weights, name, name, false), weights.Int(name, 0, 100)});
        }
    });
    return bag;
}

// A hazard is optional. Without its key only `present` is written, and count and interval keep the
// values that the wave already had.
void ReadHazard(JsonReader& wave, std::string_view key, bool& present, int& count, float& interval) {
    present = wave.Has(key);
    if (!present) return;
    wave.Nested(key, [&](JsonReader& hazard) {
        count = hazard.Int("count", 1, 100);
        interval = hazard.Float("interval", 0.2f, 120.f);
    });
}

void ReadWave(JsonReader& row, int number) {
    // The third row becomes "Waves/3". `AddWaveDirector` collects the waves by the part before the
    // slash, so the two have to agree.
    auto& wave = Resources::Add<WaveLevel>(Format("Waves/{}", number));
    wave.waveLevel = number;
    wave.description = row.String("description");
    wave.durationInSeconds = row.Int("seconds", 5, 600);
    // The file states this rate in groups per second, and 0 is accepted.
    wave.enemiesPerSecond = row.Float("groupsPerSecond", 0.f, 50.f);
    wave.enemySpawnObjects = ReadBag(row, "enemies");
    if (row.Has("bosses")) {
        for (const std::string& name : row.Strings("bosses"))
            wave.bosses.push_back(ReadEnemy(row, "bosses", name, true));
    }
    ReadHazard(row, "edgeRunners", wave.spawnEdgeRunners, wave.edgeRunnersPerCycle, wave.edgeRunnerCycleInterval);
    // Both hazards use the same keys, but "count" goes into the number per cycle for edge runners
    // and into the total of the wave for explosions.
    ReadHazard(row, "explosions", wave.spawnExplosions, wave.totalExplosionsInWave, wave.timeBetweenExplosions);
}

// Works for any director that has these three members, so whatever both kinds of fight need is set
// in one place.
template <class Director>
Director& AddDirector(Scene& scene, const Fight& fight) {
    auto& director = scene.Add("Director").Add<Director>();
    director.playerTransform = fight.player;
    director.edgeRunnerSpawnerTemplate = EdgeRunnerSpawnerTemplate();
    director.explosionSpawnerTemplate = ExplosionSpawnerTemplate();
    return director;
}

}  // namespace

void LoadWaves() {
    ReadDataFile("waves.json", [](JsonReader& file) {
        int count = 0;
        // The number comes from the order of the rows and not from the file: moving a row
        // renumbers the waves after it.
        file.Each("waves", [&](JsonReader& row) { ReadWave(row, ++count); });
        // Checked after all rows are read, so a mistake inside a row is reported before a wrong
        // number of rows.
        if (count != waveCount) file.Fail("waves", Format("expected {} of them", waveCount));
        Resources::Add<EndlessBag>("EndlessBag").entries = ReadBag(file, "endless");
    });
}

void AddWaveDirector(Scene& scene, const Fight& fight) {
    auto& director = AddDirector<WaveManager>(scene, fight);
    for (const WaveLevel* wave : Resources::LoadAll<WaveLevel>("Waves")) director.waveLevels.emplace_back(wave);
    director.destroyAllEnemiesOnWaveEnd = true;
    director.waveTimer = fight.hud.waveTimer;
    director.waveLevel = director.waveLevelGame = fight.hud.waveLabel;

    TutorialCanvas& cards = AddTutorialCanvas(scene, fight);
    director.tutorialCanvas = cards;
    director.tutorialCard1 = TutorialCardNumber(1);
    director.tutorialCard2 = TutorialCardNumber(2);
    director.tutorialCard3 = TutorialCardNumber(3);
    director.tutorialCard2Image = cards.swipeBackGround;
}

void AddEndlessDirector(Scene& scene, const Fight& fight) {
    auto& director = AddDirector<EndlessWaveManager>(scene, fight);
    // The name has to be the one under which `LoadWaves` stored the bag.
    director.enemySpawnObjects = Resources::Load<EndlessBag>("EndlessBag").entries;
    director.killCountText = fight.hud.killCount;
    director.enemiesAliveText = fight.hud.enemiesAlive;
}

}  // namespace content
