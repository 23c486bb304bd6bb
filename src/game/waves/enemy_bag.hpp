/// The kinds of enemy that a director draws from. Drawing takes nothing out.
#pragma once

#include "game/enemies/enemy.hpp"
#include "game/waves/wave_level.hpp"

namespace game {

class EnemyBag {
public:
    EnemyBag() = default;
    explicit EnemyBag(const std::vector<WaveLevel::EnemySpawnObject>& entries) {
        for (const auto& [enemy, weight] : entries) {
            for (int copy = 0; copy < weight; ++copy) templates.push_back(enemy);
        }
    }

    bool IsEmpty() const { return templates.empty(); }
    /// The enemy on the drawn template's prototype.
    const Enemy& Draw() const { return templates[Random::Index(templates.size())].Prototype().Require<Enemy>(); }

private:
    std::vector<Template> templates;
};

}  // namespace game
