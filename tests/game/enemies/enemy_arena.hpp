/// The real arena with a player who holds her fire and can take any number of hits.
#pragma once

#include <gtest/gtest.h>

#include "content/enemies/enemies.hpp"
#include "content/enemies/enemy_data.hpp"
#include "game/combat/attack.hpp"
#include "game/enemies/debuffs/debuff_controller.hpp"
#include "game/enemies/debuffs/debuffs.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/enemy_health.hpp"
#include "game/navigation/flow_field_grid.hpp"
#include "game/run/statistics_collector.hpp"
#include "support/game_fixture.hpp"

namespace game {

class EnemyArena : public support::Arena {
public:
    // Ten thousand health points outlast the hits of a test, and the player stands at the origin,
    // so an enemy's position is also its offset from her.
    explicit EnemyArena(const support::ArenaSetup& setup = {}) : Arena(setup) {
        run().SetMaxHealthPoints(10'000);
        FlowFieldGrid::Instance->tilemap.clear();
        Player().Teleport({});
        StepFrames();
        // Comes after one frame has run, so attacks that only appear in that frame are switched
        // off as well.
        Player().ForEachInChildren<Attack>([](Attack& attack) { attack.Host().SetActive(false); });
    }

    // Instantiates and then calls Init. A test that needs an enemy which has not begun calls
    // Instantiate by itself.
    static Enemy& Spawn(std::string_view name, Vec2 position) {
        Enemy& enemy = Instantiate(content::EnemyTemplate(name)).Require<Enemy>();
        enemy.Init(position);
        return enemy;
    }

    /// An enemy that stays where it is put.
    static Enemy& Dummy(Vec2 position, int health = 1000) {
        // Written to the configuration looked up by name, before the spawn, so it is not a setting
        // of this one enemy.
        content::ConfigurationOf("EnemyBase").healthPoints = health;
        Enemy& enemy = Spawn("EnemyBase", position);
        enemy.Stopped = true;
        return enemy;
    }

    static void Kill(Enemy& enemy) {
        // Takes the ordinary damage path, so statistics are booked too; tests step a few frames
        // before they look at the outcome.
        HealthOf(enemy).TakeDamage(10'000'000, StatisticIdentifierCollection::Light, 1.f);
    }

    static EnemyHealth& HealthOf(const Enemy& enemy) { return enemy.Host().Require<EnemyHealth>(); }
    static DebuffController& DebuffsOf(const Enemy& enemy) { return enemy.Host().Require<DebuffController>(); }

    static int Dealt(const DamageType& type) {
        return ToInt(StatisticsCollector::FindStatistics(type).StatisticsValue);
    }
    static int Received() { return Dealt(StatisticIdentifierCollection::Enemy); }

    /// Every `T` on an active object with that tag.
    template <class T>
    static std::vector<T*> All(Symbol tag = "Untagged") {
        std::vector<T*> found;
        for (const Object* object : FindAllWithTag(tag)) {
            // Objects with the tag but without a T are skipped.
            if (T* component = object->Get<T>()) found.push_back(component);
        }
        return found;
    }
};

}  // namespace game
