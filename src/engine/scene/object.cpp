/*
 * The part of an object that works through the `World`: creation, names, tags, parents, components
 * and destruction. Changes to names, tags, activity and parents go through the world so that its
 * lists stay in step with the objects. A component attached here may run its first callbacks
 * before `Attach` returns.
 */
#include "engine/scene/object.hpp"

#include <stdexcept>

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/time.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Depth first, one name per level. For "Arm/Hand" each "Arm" is searched for a "Hand", so an "Arm"
// without one doesn't hide a later "Arm" that has it.
Object* FindIn(const ObjectList& objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Object& object : objects) {
        if (object.Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return &object;
        if (Object* found = FindIn(object.Children(), path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

// Made on first use, so it doesn't depend on the order in which static objects of other files are
// set up.
Symbol Object::Untagged() {
    static const Symbol untagged("Untagged");
    return untagged;
}

Object& Object::Create(Symbol name, Vec2 position) {
    Object& object = World::Get().Create(name, nullptr, position);
    World::Get().Wake(object);
    return object;
}

Object& Object::AddChild(Symbol childName, Vec2 at) {
    Object& child = World::Get().Create(childName, this, at);
    World::Get().Wake(child);
    return child;
}

void Object::SetName(Symbol newName) { World::Get().names.Change(*this, newName); }
void Object::SetTag(Symbol newTag) { World::Get().tags.Change(*this, newTag); }

// Changes only the object's own switch; whether it is active also depends on those above, which
// `RefreshActivity` works out.
void Object::SetActive(bool activate) {
    if (activeSelf == activate) return;
    activeSelf = activate;
    World::Get().RefreshActivity(*this);
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Object* newParent) {
    if (newParent == parent || destroyed) return;
    // Begins with the new parent itself, so an object can't be its own parent either. A cycle
    // would make `Root` recurse without end.
    for (const Object* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(Format("\"{}\" cannot go below itself", Name()));
    }
    // Read before the move, so that `Teleport` can put the object back where it was once it hangs
    // from the new parent.
    const Vec2 position = Position();
    World::Get().Move(*this, newParent);
    MarkMoved();
    Teleport(position);
    // The new parent may be inactive where the old one was not, or the other way round.
    World::Get().RefreshActivity(*this);
}

Object* Object::Child(Symbol childName) const {
    for (Object& child : children) {
        if (child.name == childName) return &child;
    }
    return nullptr;
}

// A leading slash searches from the roots, otherwise the path starts at this object's children.
Object* Object::Find(std::string_view path) const {
    return path.starts_with('/') ? FindIn(World::Get().Roots(), path.substr(1)) : FindIn(children, path);
}

void Object::Attach(std::unique_ptr<Component> component, Component::Overrides overrides) {
    // The component is allocated on its own, so the reference stays good if its callbacks attach
    // more components.
    Component& added = *components.emplace_back(std::move(component));
    added.host = this;
    added.overrides = overrides;
    added.instanceNumber = World::Get().NextInstanceNumber();
    // Only those that override `OnMoved` are listed, so a move needn't call the others.
    if (overrides.moved) moveWatchers.push_back(&added);
    // Comes last: `CreateStep` may run in here and needs the host and the number.
    added.CatchUp();
}

void Object::SendContact(Collider& other) {
    Notify<Component>([&](Component& component) { component.OnContact(other); });
}

void Object::SendContactEnd(Collider& other) {
    Notify<Component>([&](Component& component) { component.OnContactEnd(other); });
}

void Object::LogFailure(const std::exception& error) const { Log::Error(Format("{}: {}", Name(), error.what())); }

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("\"{}\" has no {}", Name(), TypeName(type)));
}

void Destroy(Object* object) {
    if (object) World::Get().Doom(*object);
}

// The delay is in game time, so it doesn't run down while the game is paused.
void Destroy(Object& object, float delay) { World::Get().DoomAt(object, Time::PreciseNow() + delay); }

// Doesn't wait for the end of the frame, so pointers to the object may go bad during the call.
void DestroyImmediate(Object* object) {
    if (object) World::Get().DestroyNow(*object);
}

void DestroyChildren(Object& parent) {
    for (Object& child : parent.Children()) Destroy(child);
}

// Looks up a single name in the world's index, which `SetName` keeps current; unlike
// `Object::Find` it takes no path.
Object* FindObject(Symbol name) { return World::Get().names.First(name); }
Object* FindWithTag(Symbol tag) { return World::Get().tags.First(tag); }
std::vector<Object*> FindAllWithTag(Symbol tag) { return World::Get().tags.All(tag); }

}  // namespace engine
