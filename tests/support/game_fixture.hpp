/// The whole game, headless: `GameFixture` with its content loaded, `Arena` already inside a run.
#pragma once

#include "game/run/game_settings.hpp"
#include "game/services/persistent_data.hpp"
#include "support/engine_fixture.hpp"

namespace support {

class GameFixture : public EngineFixture {
public:
    explicit GameFixture(engine::AppOptions options = {});

    game::GameSettings& run() const { return game::GameSettings::Instance(); }

    /// At once, and at time scale 1.
    void Enter(const std::string& scene);
    static void EditSave(const std::function<void(game::PersistentData&)>& edit);
    /// How often the clip of that name has been played.
    int TimesPlayed(const std::string& clip) const;
};

struct ArenaSetup {
    std::string scene = "Game";
    std::string character = "Vessamine";
    /// None leaves the player unarmed.
    std::optional<game::WeaponType> weapon = game::WeaponType::SHURIKEN;
    int enemyHealthMultiplier = 10;
    /// Whether the scene's director sends enemies. Without, the arena holds only what the test puts there.
    bool waves = false;
    bool tutorialCards = false;
    engine::AppOptions app;
};

class Arena : public GameFixture {
public:
    explicit Arena(const ArenaSetup& setup = {});

    engine::Object& Player() const;
};

}  // namespace support
