/// Who meets whom, and what lies where. Queries see triggers, skip disabled colliders, and see objects where they are
/// at this moment.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

class PhysicsWorld;

/// Each step moves the bodies, finds the contacts and then delivers them. There is one at a time.
class PhysicsSystem final : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void Simulate() override;

private:
    std::unique_ptr<PhysicsWorld> world;
};

/// What a query found, the collider enabled longest first. Walk it at once and do not keep it: its list is borrowed.
/// The loop may do anything, further queries included; colliders that it switches off are passed over.
class Overlaps {
public:
    class Iterator {
    public:
        Iterator(Collider* const* first, Collider* const* end) : at(first), last(end) { SkipDisabled(); }

        Collider& operator*() const { return **at; }
        bool operator==(const Iterator&) const = default;
        Iterator& operator++() {
            ++at;
            SkipDisabled();
            return *this;
        }

    private:
        void SkipDisabled() {
            while (at != last && !(*at)->IsRunning()) ++at;
        }

        Collider* const* at;
        Collider* const* last;
    };

    Overlaps(const Shape& area, LayerMask layers);
    Overlaps(const Overlaps&) = delete;
    Overlaps& operator=(const Overlaps&) = delete;
    ~Overlaps();

    Iterator begin() const { return {found.data(), found.data() + found.size()}; }
    Iterator end() const { return {found.data() + found.size(), found.data() + found.size()}; }

private:
    std::vector<Collider*> found;
};

namespace Physics {

/// Colliders of these two layers, which may be the same, touch each other. At first no layer meets any.
void SetLayersMeet(Layer a, Layer b, bool meet = true);

inline Overlaps OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return {Shape::Circle(center, radius), layers};
}

/// The first collider that covers the point, if any.
Collider* OverlapPoint(Vec2 point, LayerMask layers);

}  // namespace Physics

}  // namespace engine
