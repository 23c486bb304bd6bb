#include "engine/scene/world.hpp"

#include <utility>

#include "engine/scene/time.hpp"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

Object& World::Create(Symbol name, Object* parent, Vec2 position) {
    Object& object = *objects.emplace_back(std::make_unique<Object>());
    object.worldSlot = static_cast<std::uint32_t>(objects.size() - 1);
    object.name = name;
    object.localPosition = position;
    object.asleep = true;
    Place(object, parent);
    return object;
}

Object& World::CreatePrototype(Symbol name) {
    Object& prototype = *prototypes.emplace_back(std::make_unique<Object>());
    prototype.name = name;
    prototype.asleep = true;
    return prototype;
}

void World::Wake(std::span<Object* const> sleepers) {
    const std::size_t first = marked.size();
    for (Object* sleeper : sleepers) {
        sleeper->asleep = false;
        MarkActivity(*sleeper);
    }
    CatchUpMarked(first);
}

void World::Wake(Object& sleeper) { Wake(std::array{&sleeper}); }

void World::RefreshActivity(Object& object) {
    const std::size_t first = marked.size();
    MarkActivity(object);
    CatchUpMarked(first);
}

void World::MarkActivity(Object& object) {
    const bool active =
        object.activeSelf && !object.asleep && !object.destroyed && (!object.parent || object.parent->active);
    if (active == object.active) return;

    object.active = active;
    if (active) {
        names.Insert(object);
        tags.Insert(object);
        object.snapStep = Time::PhysicsStepCount();
        object.glideStep = 0;
    } else {
        names.Remove(object);
        tags.Remove(object);
        for (const auto& component : object.components) component->StopAllRoutines();
    }
    if (!object.components.empty()) marked.push_back(&object);
    for (Object& child : object.children) MarkActivity(child);
}

void World::CatchUpMarked(std::size_t first) {
    for (std::size_t next = first; next < marked.size(); ++next) {
        Object& object = *marked[next];
        for (std::size_t i = 0; i < object.components.size(); ++i) object.components[i]->CatchUp();
    }
    marked.resize(first);
}

void World::Move(Object& object, Object* newParent) {
    SiblingsOf(object).Remove(object);
    Place(object, newParent);
}

void World::Place(Object& object, Object* parent) {
    object.parent = parent;
    SiblingsOf(object).Append(object);
    // A destroyed parent's memory goes at the end of the frame, and a latecomer must not outlast it.
    if (parent && parent->destroyed) Doom(object);
}

void World::Reschedule(Component& component) {
    for (StepList& list : steps) list.Update(component);
    if (component.running && !component.prepared && component.overrides.prepare) newcomers.emplace_back(component);
}

void World::PrepareNewcomers() {
    for (std::size_t i = 0; i < newcomers.size(); ++i) {
        if (Component* component = newcomers[i]) component->PrepareIfDue();
    }
    newcomers.clear();
}

void World::Run(Step step) {
    PrepareNewcomers();
    steps[static_cast<std::size_t>(step)].Run();
}

void World::Doom(Object& object) {
    if (object.doomed) return;
    object.doomed = true;
    doomed.emplace_back(object);
}

void World::DoomAt(Object& object, double gameTime) { sentences.push_back({object, gameTime}); }

void World::DestroyNow(Object& object) {
    if (!object.destroyed) DestroyTogether(std::array{&object});
}

// Everything is disabled before anything is removed, and removed before any reference turns empty.
void World::DestroyTogether(std::span<Object* const> tops) {
    const std::size_t first = marked.size();
    for (Object* top : tops) {
        top->destroyed = true;
        MarkActivity(*top);
    }
    CatchUpMarked(first);

    for (Object* top : tops) {
        for (Component* component : top->GetAllInChildren<Component>(Include::Inactive)) {
            // Destroyed in the middle of being switched off, it may not have heard of that yet.
            component->CatchUp();
            if (std::exchange(component->created, false)) component->Call(&Component::OnRemoved);
        }
    }
    for (Object* top : tops) {
        // A callback may have destroyed an ancestor meanwhile, and this object with it.
        if (!Ref(top)) continue;
        SiblingsOf(*top).Remove(*top);
        Bury(*top);
    }
}

void World::Bury(Object& object) {
    for (Object& child : object.children) Bury(child);
    for (const auto& component : object.components) component->Untrack();
    object.Untrack();
    object.destroyed = true;

    std::swap(objects[object.worldSlot], objects.back());
    objects[object.worldSlot]->worldSlot = object.worldSlot;
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
}

void World::Sweep() {
    std::erase_if(sentences, [this](const Sentence& sentence) {
        const bool due = Time::HasReached(sentence.gameTime);
        if (due && sentence.object) Doom(*sentence.object);
        return due || !sentence.object;
    });
    // Each may give the other more to do: an object ends its routines, and a routine's locals may destroy objects.
    do {
        for (std::size_t i = 0; i < doomed.size(); ++i) DestroyImmediate(doomed[i]);
        doomed.clear();
        routines.DropEnded();
    } while (!doomed.empty());

    for (StepList& list : steps) list.CloseGaps();
    graveyard.clear();
}

void World::DestroyRoots(bool survivorsToo) {
    // A farewell callback may still create something, which has to go as well.
    while (true) {
        std::vector<Object*> leaving;
        for (Object& root : roots) {
            if (survivorsToo || !root.survives) leaving.push_back(&root);
        }
        if (leaving.empty()) break;
        DestroyTogether(leaving);
    }

    // Many templates go with their scene, and their prototypes would pile up. The others build theirs again.
    for (const auto& prototype : prototypes) {
        for (Object& child : prototype->children) Bury(child);
    }
    prototypes.clear();
    Sweep();
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() {
    DestroyRoots(true);
    tweens.Clear();
    newcomers.clear();
    instances = 0;
}

}  // namespace engine
