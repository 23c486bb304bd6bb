/// The numbers that rise from a hit, a heal or a gain of XP. They swell, shrink and return to their capped pools.
#pragma once

#include "engine/render/world_text.hpp"
#include "game/services/capped_pool.hpp"

namespace game {

class FloatingNumber : public Component {
public:
    float textScale;
    float destroyTime = 2.f;
    float floatSpeed = 0.5f;
    Vec2 offset{0.f, 3.f};
    /// Half the width and height of the area in which a number appears.
    Vec2 randomizeIntensity{0.5f, 0.f};

protected:
    explicit FloatingNumber(float scale) : textScale(scale) {}

    void Begin(Vec2 initialPosition, Color color, std::string number);
    virtual void ReturnToPool() = 0;

private:
    void CreateStep() override { text = Host().Require<WorldText>(); }
    void FrameStep() override;

    void Resize();
    Routine ReleaseWhenOld();

    Ref<WorldText> text;
    float elapsedTime = 0.f;
};

class FloatingText : public FloatingNumber {
public:
    FloatingText() : FloatingNumber(0.6f) {}

    /// Takes one from the pool and starts it, unless the cap is reached.
    static void Show(Vec2 position, Color color, std::string number, float scale);
    void Init(Vec2 initialPosition, Color color, std::string number, float scale);

private:
    void ReturnToPool() override { Pool<FloatingText>::Return(*this); }
};

/// Travels with the camera, and keeps the scale that its template gave it.
class FloatingXpText : public FloatingNumber {
public:
    FloatingXpText() : FloatingNumber(30.f) {}

    void Init(Vec2 initialPosition, Color color, std::string number, float scale);

private:
    void ReturnToPool() override { Pool<FloatingXpText>::Return(*this); }
};

class FloatingTextPool : public CappedPool<FloatingText> {
public:
    using CappedPool::CappedPool;

private:
    int GetMaxInstances() const override { return performanceMode ? 50 : 100; }
};

class FloatingXpTextPool : public CappedPool<FloatingXpText> {
public:
    using CappedPool::CappedPool;

private:
    int GetMaxInstances() const override { return performanceMode ? 15 : 30; }
};

}  // namespace game
