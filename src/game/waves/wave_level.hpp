/// The design of one wave.
#pragma once

#include "game/prelude.hpp"

namespace game {

class WaveLevel : public Asset {
public:
    struct EnemySpawnObject {
        Template enemy;
        /// How many copies of it go into the bag.
        int weight = 0;
    };

    // Notes for the designer; no rule reads these four.
    std::string description;
    float enemyAverageHealth = 0.f;
    float enemyRequiredDps = 0.f;
    int waveLevel = 0;

    int durationInSeconds = 0;
    /// Groups, really: each kind has its own group size.
    float enemiesPerSecond = 0.f;
    std::vector<EnemySpawnObject> enemySpawnObjects;
    std::vector<Template> bosses;

    bool spawnEdgeRunners = false;
    int edgeRunnersPerCycle = 0;
    float edgeRunnerCycleInterval = 0.f;

    bool spawnExplosions = false;
    int totalExplosionsInWave = 0;
    float timeBetweenExplosions = 0.f;
};

}  // namespace game
