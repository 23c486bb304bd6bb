/*
 * Loads the game's content once the app stands, and for `Arena` prepares a save and a run before
 * entering its scene. `Enter` loads the scene before it returns, so objects can be looked up
 * straight after it.
 */
#include "support/game_fixture.hpp"

#include "content/content.hpp"
#include "content/data/characters.hpp"
#include "content/data/weapons.hpp"
#include "game/actors/player_tag.hpp"
#include "game/run/statistics_collector.hpp"

namespace support {

using namespace game;

GameFixture::GameFixture(AppOptions options) : EngineFixture(std::move(options)) { content::Load(); }

void GameFixture::Enter(const std::string& scene) {
    Time::SetScale(1.f);
    Scene::Load(scene);
    app.LoadPendingScene();
}

void GameFixture::EditSave(const std::function<void(PersistentData&)>& edit) {
    // Loads and saves the whole record, so fields the edit leaves alone keep their values.
    PersistentData save = PersistentDataManager::Load();
    edit(save);
    PersistentDataManager::Save(save);
}

int GameFixture::TimesPlayed(const std::string& clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &PlayedClip::name));
}

Arena::Arena(const ArenaSetup& setup) : GameFixture(setup.app) {
    EditSave([&](PersistentData& save) { save.showTutorial = setup.tutorialCards; });
    run().selectedCharacter = content::CharacterNamed(setup.character);
    if (setup.weapon) run().selectedWeapon = content::WeaponOf(*setup.weapon);
    run().enemyHealthMultiplier = setup.enemyHealthMultiplier;
    run().setInitialValues();
    StatisticsCollector::Init();

    Enter(setup.scene);
    // The director can be found only once the scene is loaded. A scene without one is accepted.
    if (Object* director = FindObject("Director"); director && !setup.waves) director->SetActive(false);
}

Object& Arena::Player() const { return *Ref(FindPlayer()); }

}  // namespace support
