/*
 * Plays a list of timed waves from the physics step: each step moves the countdown, releases
 * groups, bosses and hazards as the current WaveLevel asks, and at zero hands over to EndWave.
 * CurrentWave picks the level, and waveEnded holds every step back until the game manager
 * announces the resume. EndWave sets up the next wave before the pause, so the first step after it
 * finds everything ready. Bosses are listed when placed and counted when killed, and the two
 * numbers are compared once, at the wave's end.
 */
#include "game/waves/wave_manager.hpp"

#include "game/actors/xp.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/enemies/hazards/edge_runner_spawner.hpp"
#include "game/enemies/hazards/explosion_spawner.hpp"
#include "game/flow/achievement_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/run/game_settings.hpp"
#include "game/services/audio_manager.hpp"
#include "game/services/enemy_helper.hpp"
#include "game/services/persistent_data.hpp"

namespace game {
namespace {

constexpr Color lastSecondsColor = Color::Hex(0x8a0303);
/// Time to gather the last orbs.
constexpr float secondsBeforeChoice = 2.5f;
/// Longer than any explosion shows.
constexpr float explosionAfterglow = 4.f;

void DestroyAllWithTag(Symbol tag) {
    for (Object* object : FindAllWithTag(tag)) DestroyImmediate(object);
}

}  // namespace

void WaveManager::CreateStep() {
    showTutorialCard1 = showTutorialCard2 = showTutorialCard3 = PersistentDataManager::Load().showTutorial;
    // The limit is copied here and PhysicsStep compares with the copy, so changing the setting
    // later does not by itself change this manager's limit.
    maxEnemiesAlive = GameSettings::Instance().maxEnemiesAlive;
    if (!ClaimInstance(Instance, *this)) return;

    Current = this;
    if (waveLevel) waveLevel->text = Format("Wave {}", CurrentWave + 1);
}

void WaveManager::Prepare() {
    initWaveManager();
    GameManager::Instance->startGameAction.Subscribe(*this, &WaveManager::initWaveManager);
    GameManager::Instance->waveResumeAction.Subscribe(*this, &WaveManager::OnWaveResume);
    GameManager::Instance->endGameAction.Subscribe(*this, &WaveManager::OnEndGame);
    // ShowCountdown overwrites size and colour in the last seconds, so the normal look is kept
    // here to be put back for the next wave.
    if (waveTimer) {
        defaultFontSize = waveTimer->style.size;
        defaultColor = waveTimer->color;
    }
}

void WaveManager::initWaveManager() {
    CurrentWave = 0;
    timerEnemySpawn = timerWaveDuration = 0.f;
    ManageCurrentWaveEnemies();
}

// CurrentWave must point at an existing level, because Wave() uses at(), which throws when the
// index is out of range. EndWave checks this before it calls.
void WaveManager::ManageCurrentWaveEnemies() {
    currentWaveEnemies = EnemyBag(Wave().enemySpawnObjects);
    if (Wave().spawnExplosions) totalExplosionsInWave = Wave().totalExplosionsInWave;
    bossSpawn = !Wave().bosses.empty();

    // The spawner belongs to one wave. The old one goes first, and a wave without edge runners
    // gets none; SendEdgeRunners then stops at the wave's own flag.
    Destroy(currentEdgeRunnerSpawner);
    if (Wave().spawnEdgeRunners) {
        currentEdgeRunnerSpawner = Instantiate(edgeRunnerSpawnerTemplate);
        edgeRunnerSpawner = currentEdgeRunnerSpawner->Require<EdgeRunnerSpawner>();
        edgeRunnerCycleTimer = 0.f;
    }
}

void WaveManager::PhysicsStep() {
    // After the last wave CurrentWave equals the number of levels, and this check keeps Wave()
    // from throwing in later steps.
    if (waveEnded || CurrentWave >= waveLevels.size()) return;

    timerWaveDuration += Time::Delta();
    // Rounding the elapsed time down makes the countdown show full seconds: in a wave of 20
    // seconds, 0.4 elapsed shows 20, 19.5 shows 1, and 20 gives 0 and ends the wave. The countdown
    // is drawn before that exit, so the text is emptied at zero.
    const int remaining = Wave().durationInSeconds - FloorToInt(timerWaveDuration);
    ShowCountdown(remaining);
    if (remaining <= 0) return EndWave();

    timerEnemySpawn += Time::Delta();
    if (GroupIsDue(remaining)) {
        // A full arena holds back the hazards too, which is a breather for a player who is falling behind.
        if (enemiesAlive >= maxEnemiesAlive) return;
        // Reset only past the check for a full arena, so a group held back stays due and comes in
        // the first step with room, if two seconds are still left.
        timerEnemySpawn = 0.f;
        SpawnEnemy();
    }
    PlaceBosses();
    SendEdgeRunners();
    SetOffExplosions();
    ShowEarlyCards();
}

void WaveManager::ShowCountdown(int remaining) {
    const bool lastSeconds = remaining <= 3;
    if (waveTimer) {
        waveTimer->text = remaining > 0 ? std::to_string(remaining) : "";
        waveTimer->color = lastSeconds ? lastSecondsColor : defaultColor;
        waveTimer->style.size = lastSeconds ? 2.f * defaultFontSize : defaultFontSize;
        waveLevelGame->text = lastSeconds ? "" : Format("Wave {}", CurrentWave + 1);
    }
    // Many steps share the same remaining second, so the last one ticked is remembered and 3, 2
    // and 1 each sound once. After a 1, the next wave's 3 counts as new without a reset.
    if (lastSeconds && remaining > 0 && remaining != lastBeepSecond) {
        lastBeepSecond = remaining;
        AudioManager::Instance->PlayWithoutDamping(Sound::ticking);
    }
}

// No group is announced that could not arrive before the gong.
bool WaveManager::GroupIsDue(int remaining) const {
    // With 0.5 groups per second and a multiplier of 2 the rate is 1, so a group is due every
    // second. A rate of zero is ruled out before the division, and an empty bag before SpawnEnemy
    // draws from it.
    const float rate = Wave().enemiesPerSecond * GameSettings::Instance().enemySpawnMultiplier;
    return rate > 0.f && timerEnemySpawn >= 1.f / rate && !currentWaveEnemies.IsEmpty() && remaining >= 2;
}

void WaveManager::SpawnEnemy() { StartRoutine(ShowHintAndSpawn(RandomPosition())); }

Routine WaveManager::ShowHintAndSpawn(Vec2 position) {
    PlaySpawnSound(position);
    const Enemy& kind = currentWaveEnemies.Draw();
    return SpawnGroup(kind, position, kind.configuration->calculateSpawnAmount());
}

void WaveManager::PlaceBosses() {
    // The flag falls on first use, so the bosses are placed once per wave, in the first step that
    // gets past the check for a full arena.
    if (!std::exchange(bossSpawn, false)) return;
    for (const Template& kind : Wave().bosses) {
        const Vec2 position = RandomPosition();
        Object& boss = Instantiate(kind, position);
        boss.Require<Enemy>().Init(position);
        boss.Require<EnemyHealth>().Init();
        bossesToKill.emplace_back(boss);
    }
}

void WaveManager::OnBossKilled(const Object& boss) {
    // Bosses are matched by identity, not by kind. EndWave empties the list, which is why a late
    // kill finds nothing here.
    if (std::ranges::count(bossesToKill, &boss, &Ref<Object>::Get) > 0) ++bossesKilled;
}

void WaveManager::SendEdgeRunners() {
    if (!Wave().spawnEdgeRunners || !edgeRunnerSpawner) return;
    edgeRunnerCycleTimer += Time::Delta();
    if (edgeRunnerCycleTimer < Wave().edgeRunnerCycleInterval) return;

    edgeRunnerCycleTimer = 0.f;
    edgeRunnerSpawner->SpawnMultipleEdgeRunners(Wave().edgeRunnersPerCycle);
}

void WaveManager::SetOffExplosions() {
    if (!Wave().spawnExplosions) return;
    explosionTimer += Time::Delta();
    if (explosionTimer < Wave().timeBetweenExplosions || totalExplosionsInWave <= 0) return;

    explosionTimer = 0.f;
    --totalExplosionsInWave;
    auto& spawner = Instantiate(explosionSpawnerTemplate).Require<ExplosionSpawner>();
    spawner.SpawnExplosionNearPlayer(playerTransform);
    // Each explosion has a spawner of its own, which must outlive the warning and the blast: with
    // a warning of 1 second it goes after 5.
    Destroy(spawner.Host(), spawner.warningDuration + explosionAfterglow);
}

void WaveManager::ShowEarlyCards() {
    // The time is tested first, so the exchange clears the flag only when the card is really due.
    // The else allows one card per step.
    if (timerWaveDuration > 3.f && std::exchange(showTutorialCard1, false)) {
        ShowCard(*tutorialCard1);
    } else if (timerWaveDuration > 10.f && std::exchange(showTutorialCard2, false)) {
        tutorialCard2Image->Host().SetActive(true);
        ShowCard(*tutorialCard2);
    }
}

void WaveManager::ShowCard(const TutorialCard& card) {
    Time::SetScale(0.f);
    tutorialCanvas->Host().SetActive(true);
    tutorialCanvas->ShowTutorial(card, [] {
        // A card can close because the run has ended, and then time must not start again.
        if (!GameManager::RunIsOver()) Time::SetScale(1.f);
    });
}

// The contacts of the step in which a card comes up are still delivered, and one may be the player's last.
void WaveManager::OnEndGame() {
    if (TutorialCanvas::IsCardUp()) tutorialCanvas->Close();
}

void WaveManager::EndWave() {
    timerEnemySpawn = timerWaveDuration = 0.f;
    // This must be worked out before the list and the count are cleared. Two bosses placed and two
    // killed give the reward, one killed does not, and a wave without bosses gives none although
    // both numbers are 0.
    bossReward = !bossesToKill.empty() && bossesKilled == std::ssize(bossesToKill);
    bossesToKill.clear();
    bossesKilled = 0;

    ++CurrentWave;
    waveEnded = true;
    // CurrentWave has already moved on and counts from 0, so after the first wave it is 1 and the
    // level becomes 2.
    GameSettings::Instance().waveLevel = static_cast<int>(CurrentWave) + 1;
    AchievementManager::Instance->checkAchievements();
    if (CurrentWave < waveLevels.size()) {
        ManageCurrentWaveEnemies();
    } else {
        Destroy(currentEdgeRunnerSpawner);
    }

    AudioManager::Instance->Play(Sound::Gong);
    // This has to come before PauseGame is started, because it can stop all routines of this
    // object and would take the pause with it.
    DestroyAllEnemies();
    StartRoutine(PauseGame());

    if (std::exchange(showTutorialCard3, false)) {
        // The save is read afresh and only one field is changed, so whatever was saved since
        // CreateStep is kept.
        PersistentData save = PersistentDataManager::Load();
        save.showTutorial = false;
        PersistentDataManager::Save(save);
        ShowCard(*tutorialCard3);
    }
}

void WaveManager::DestroyAllEnemies() {
    // With the switch off, neither the enemies nor the running routines are touched, so announced
    // groups can still arrive after the wave's end.
    if (!destroyAllEnemiesOnWaveEnd) return;
    DestroyAllWithTag(EnemyHelper::activeEnemyTag);
    // Groups arrive between frames, so the very last can be a moment late for the gong.
    StopAllRoutines();
}

void WaveManager::DestroyAllXp() { DestroyAllWithTag(Xp::tag); }

Routine WaveManager::PauseGame() {
    co_await Seconds(secondsBeforeChoice);
    // Orbs not gathered within the wait are lost here, so they do not lie about in the next wave.
    DestroyAllXp();
    GameManager::Instance->WavePause();
}

}  // namespace game
