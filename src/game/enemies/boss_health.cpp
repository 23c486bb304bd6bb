#include "game/enemies/boss_health.hpp"

#include "game/actors/xp.hpp"
#include "game/enemies/enemy_director.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"

namespace game {

void EnemyBossHealth::Die() {
    GameSettings& run = GameSettings::Instance();
    run.gameWon = true;
    run.waveLevel = 14;
    GameManager::Instance->EndGame();
    Destroy(Host());
}

void EnemyBossHealth::SetHealthPoints(int value) {
    EnemyHealth::SetHealthPoints(value);
    ShowHealth();
}

void EnemyMiniBossHealth::Die() {
    // The orb applies the XP bonus once more when it is collected: a boss is meant to pay well.
    const float bonus = static_cast<float>(GameSettings::Instance().xpPercentage) / 100.f;
    const int xp = CeilToInt(bonus * static_cast<float>(configuration->calculateHealthPoints()));
    Instantiate(bossXP, Host().Position()).Require<Xp>().Init(Host().Position(), xp);

    if (EnemyDirector::Current) EnemyDirector::Current->OnBossKilled(Host());
    Destroy(Host());
}

void EnemyMiniBossHealth::SetHealthPoints(int value) {
    EnemyHealth::SetHealthPoints(value);
    ShowHealth();
}

}  // namespace game
