/// The ways to shoot. A shooter stands still, and fires one full reload after it began and at every reload from then
/// on. Being stunned or slowed does not hinder it.
#pragma once

#include "game/enemies/enemy.hpp"

namespace game {

class EnemyProjectile;

class ShootState : public EnemyState {
public:
    using EnemyState::EnemyState;

    void Enter() override;
    void Exit() override { enemy.Stopped = false; }
    void Execute() override;
    float WindUp() const override { return Clamp01(reloadTime / enemy.Configuration().rangeAttackReloadTime); }

protected:
    virtual void Shoot() = 0;

    Vec2 PositionOfChild(Symbol name) const;
    void Launch(Object& shot, Vec2 direction) const;

private:
    float reloadTime = 0.f;
};

/// One pooled shot at the player, from the child "AttackCenter".
class SingleShootState : public ShootState {
public:
    using ShootState::ShootState;

protected:
    void Shoot() override;
};

/// A fan around the line to the player, from the child "Center". An even fan leaves that line free.
class ConeShootState : public ShootState {
public:
    ConeShootState(Enemy& owner, Template shot, int degreesApart, int shots)
        : ShootState(owner), projectile(std::move(shot)), projectileAmount(shots), spreadAngle(degreesApart) {}

protected:
    void Shoot() override;
    virtual void InitProjectile(Object& newProjectile, Vec2 direction) { Launch(newProjectile, direction); }

private:
    Template projectile;
    int projectileAmount;
    int spreadAngle;
};

class ConeShootStateLaser : public ConeShootState {
public:
    using ConeShootState::ConeShootState;

protected:
    void InitProjectile(Object& newProjectile, Vec2 direction) override;
};

/// A ring of eighteen pooled shots, from the child "Center".
class MultiShootState : public ShootState {
public:
    using ShootState::ShootState;

protected:
    void Shoot() override;
    virtual EnemyProjectile& CreateEnemyProjectile();
    virtual void InitProjectile(Object& projectile, Vec2 direction) { Launch(projectile, direction); }
};

class MultiShootStateLaser : public MultiShootState {
public:
    MultiShootStateLaser(Enemy& owner, Template laser) : MultiShootState(owner), projectileTemplate(std::move(laser)) {}

protected:
    EnemyProjectile& CreateEnemyProjectile() override;
    void InitProjectile(Object& projectile, Vec2 direction) override;

private:
    Template projectileTemplate;
};

}  // namespace game
