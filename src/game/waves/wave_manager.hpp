/// Directs the timed waves of a normal run: groups, bosses and hazards, the countdown, and the pause between waves.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/tutorial/tutorial_canvas.hpp"
#include "game/waves/enemy_bag.hpp"

namespace game {

class EdgeRunnerSpawner;

class WaveManager : public EnemyDirector {
public:
    static inline Ref<WaveManager> Instance;

    /// Back to the start of the first wave.
    void initWaveManager();
    /// A boss left over from an earlier wave does not count.
    void OnBossKilled(const Object& boss) override;

    std::vector<Ref<const WaveLevel>> waveLevels;
    Ref<Object> playerTransform;
    Template edgeRunnerSpawnerTemplate;
    Template explosionSpawnerTemplate;
    bool destroyAllEnemiesOnWaveEnd = false;

    /// The countdown, and the wave's number beside it.
    Ref<Text> waveTimer, waveLevelGame;
    /// Written once, at the start.
    Ref<Text> waveLevel;

    Ref<TutorialCanvas> tutorialCanvas;
    Ref<const TutorialCard> tutorialCard1, tutorialCard2, tutorialCard3;
    Ref<Image> tutorialCard2Image;

    int maxEnemiesAlive = 0;
    /// The last wave had bosses and all of them fell. The item choice clears it.
    bool bossReward = false;

private:
    void CreateStep() override;
    void Prepare() override;
    void PhysicsStep() override;

    const WaveLevel& Wave() const { return *waveLevels.at(CurrentWave); }
    void ManageCurrentWaveEnemies();
    void OnWaveResume() { waveEnded = false; }
    void OnEndGame();

    void ShowCountdown(int remaining);
    bool GroupIsDue(int remaining) const;
    void SpawnEnemy();
    Routine ShowHintAndSpawn(Vec2 position);
    void PlaceBosses();
    void SendEdgeRunners();
    void SetOffExplosions();
    void ShowEarlyCards();
    void ShowCard(const TutorialCard& card);

    void EndWave();
    /// Also those that are only announced.
    void DestroyAllEnemies();
    static void DestroyAllXp();
    static Routine PauseGame();

    /// Counted from 0.
    std::size_t CurrentWave = 0;
    bool waveEnded = false;
    float timerWaveDuration = 0.f;
    int lastBeepSecond = -1;
    Color defaultColor;
    float defaultFontSize = 0.f;

    EnemyBag currentWaveEnemies;
    float timerEnemySpawn = 0.f;
    bool bossSpawn = false;
    std::vector<Ref<Object>> bossesToKill;

    Ref<Object> currentEdgeRunnerSpawner;
    Ref<EdgeRunnerSpawner> edgeRunnerSpawner;
    float edgeRunnerCycleTimer = 0.f;
    /// Runs on across waves, so a wave can open with an explosion.
    float explosionTimer = 0.f;
    int totalExplosionsInWave = 0;

    bool showTutorialCard1 = false, showTutorialCard2 = false, showTutorialCard3 = false;
};

}  // namespace game
