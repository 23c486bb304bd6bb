/// One behaviour of an object. Override the callbacks you need; the loop never calls a step that is not overridden.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Collider;
class Object;

/// The callbacks that come round again and again, in the order of a frame.
enum class Step { Physics, Frame, Animation, Late, Draw };
inline constexpr std::size_t stepCount = 5;

class Component : public Tracked {
public:
    /// The object that carries this component. Not yet there inside a constructor: use `CreateStep`.
    Object& Host() const { return *host; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }

    /// Unique within a run of the loop, and the same in every repeat of that run.
    int InstanceNumber() const { return instanceNumber; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, and does not even
    /// begin on an inactive one. Disabling the component does not end it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    void LogFailure(const std::exception& error) const final;

    /// Once, when the object is first active, also for a disabled component.
    virtual void CreateStep() {}
    virtual void EnableStep() {}
    /// Once, before the first step or contact, when everything of the scene has been created.
    virtual void Prepare() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    /// After the frame's routines and tweens.
    virtual void AnimationStep() {}
    virtual void LateStep() {}
    /// Just before drawing, and never in a run that is not drawn. For looks only: the rules must not see its effects.
    virtual void DrawStep() {}
    virtual void DisableStep() {}
    /// When the object is destroyed, provided `CreateStep` ran. References are still good here.
    virtual void OnRemoved() {}
    /// A collider of this object began to touch `other`.
    virtual void OnContact(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}
    /// The object's place in the world changed, also through a parent. Only take a note here.
    virtual void OnMoved() {}

private:
    friend class Fiber;
    friend class Object;
    friend class StepList;
    friend class World;

    /// Which callbacks a class overrides. One that is out of reach was necessarily declared anew.
    struct Overrides {
        std::array<bool, stepCount> steps{};
        bool prepare = false;
        bool moved = false;

        template <class T>
        static constexpr Overrides Of() {
            using Inherited = void (Component::*)();
            constexpr bool keepsPhysics = requires { requires std::same_as<decltype(&T::PhysicsStep), Inherited>; };
            constexpr bool keepsFrame = requires { requires std::same_as<decltype(&T::FrameStep), Inherited>; };
            constexpr bool keepsAnimation = requires { requires std::same_as<decltype(&T::AnimationStep), Inherited>; };
            constexpr bool keepsLate = requires { requires std::same_as<decltype(&T::LateStep), Inherited>; };
            constexpr bool keepsDraw = requires { requires std::same_as<decltype(&T::DrawStep), Inherited>; };
            constexpr bool keepsPrepare = requires { requires std::same_as<decltype(&T::Prepare), Inherited>; };
            constexpr bool keepsMoved = requires { requires std::same_as<decltype(&T::OnMoved), Inherited>; };
            return {{!keepsPhysics, !keepsFrame, !keepsAnimation, !keepsLate, !keepsDraw}, !keepsPrepare, !keepsMoved};
        }
    };

    /// Runs whichever of creation, enabling and disabling is due.
    void CatchUp();
    void PrepareIfDue();
    /// Runs a callback; an exception is logged under the object's name.
    void Call(void (Component::*callback)());

    Object* host = nullptr;
    std::array<std::uint32_t, stepCount> stepSlots{};
    std::uint32_t routineEpoch = 0;
    int instanceNumber = 0;
    Overrides overrides;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool prepared = false;
};

}  // namespace engine
