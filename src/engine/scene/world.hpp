/// Owns every object and decides when each lives, wakes and dies. Private to this folder: everybody else goes
/// through `Object`, `Template`, `Scene` and `Loop`.
#pragma once

#include <span>

#include "engine/scene/fiber.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/step_list.hpp"
#include "engine/scene/symbol_index.hpp"
#include "engine/scene/tween_player.hpp"

namespace engine {

class World {
public:
    static World& Get();

    /// The object sleeps until `Wake`: nothing of it is called or found.
    Object& Create(Symbol name, Object* parent, Vec2 position);
    /// An object that sleeps for ever and belongs to no scene.
    Object& CreatePrototype(Symbol name);
    /// All become findable first; then they are created and enabled one by one.
    void Wake(std::span<Object* const> sleepers);
    void Wake(Object& sleeper);
    void RefreshActivity(Object& object);
    void Move(Object& object, Object* newParent);

    void Doom(Object& object);
    void DoomAt(Object& object, double gameTime);
    void DestroyNow(Object& object);
    /// The end of a frame: destroys the doomed and frees the memory of all that were destroyed.
    void Sweep();
    void DestroyScene();
    /// Also the survivors and prototypes.
    void DestroyEverything();

    /// After a component began or stopped running.
    void Reschedule(Component& component);
    void PrepareNewcomers();
    void Run(Step step);

    const ObjectList& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    int NextInstanceNumber() { return ++instances; }

    SymbolIndex names = SymbolIndex::ByName();
    SymbolIndex tags = SymbolIndex::ByTag();
    Scheduler routines;
    TweenPlayer tweens;

private:
    struct Sentence {
        Ref<Object> object;
        double gameTime;
    };

    ObjectList& SiblingsOf(Object& object) { return object.parent ? object.parent->children : roots; }
    void Place(Object& object, Object* parent);
    void MarkActivity(Object& object);
    void CatchUpMarked(std::size_t first);
    void DestroyTogether(std::span<Object* const> tops);
    void DestroyRoots(bool survivorsToo);
    void Bury(Object& object);

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<std::unique_ptr<Object>> prototypes;
    std::vector<std::unique_ptr<Object>> graveyard;
    ObjectList roots;
    std::vector<Ref<Object>> doomed;
    std::vector<Sentence> sentences;
    std::vector<Ref<Component>> newcomers;
    /// Objects whose components have yet to hear of a change. A stack, since callbacks cause further changes.
    std::vector<Object*> marked;
    std::array<StepList, stepCount> steps{{{Step::Physics, &Component::PhysicsStep},
                                           {Step::Frame, &Component::FrameStep},
                                           {Step::Animation, &Component::AnimationStep},
                                           {Step::Late, &Component::LateStep},
                                           {Step::Draw, &Component::DrawStep}}};
    int instances = 0;
};

}  // namespace engine
