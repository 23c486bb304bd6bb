/*
 * Builds objects from templates in two phases. The builder first runs on a sleeping object, then
 * position, rotation and activity are set, and only then is the object woken. Copies of a template
 * share one definition, and with it the builder and the prototype.
 */
#include "engine/scene/template.hpp"

#include <stdexcept>

#include "engine/scene/world.hpp"

namespace engine {
namespace {

Object& BuildAsleep(const Template& source, Object* parent) {
    Object& object = World::Get().Create(source.Name(), parent, {});
    try {
        source.BuildInto(object);
    } catch (...) {
        DestroyImmediate(object);
        throw;
    }
    return object;
}

Object& Woken(Object& object) {
    World::Get().Wake(object);
    return object;
}

}  // namespace

Template::Template(Symbol name, Builder builder)
    : definition(std::make_shared<Definition>(Definition{name, std::move(builder), nullptr})) {}

Template::Definition& Template::Defined() const {
    if (!definition) throw std::logic_error("used a template that was never set");
    return *definition;
}

Symbol Template::Name() const { return Defined().name; }

void Template::BuildInto(Object& object) const { Defined().builder(object); }

// Built on first use and kept for all copies of the template; if that object has been destroyed,
// the next call builds another.
const Object& Template::Prototype() const {
    Ref<Object>& prototype = Defined().prototype;
    if (!prototype) {
        Object& built = World::Get().CreatePrototype(Name());
        BuildInto(built);
        // Stored only after the builder has returned, so a failed build is never handed out as the
        // prototype.
        prototype = built;
    }
    return *prototype;
}

Object& Instantiate(const Template& source) { return Woken(BuildAsleep(source, nullptr)); }

Object& Instantiate(const Template& source, Object& parent) { return Woken(BuildAsleep(source, &parent)); }

Object& Instantiate(const Template& source, Vec2 position) {
    Object& object = BuildAsleep(source, nullptr);
    object.Teleport(position);
    return Woken(object);
}

Object& Instantiate(const Template& source, Vec2 position, float rotation, Object* parent) {
    Object& object = BuildAsleep(source, parent);
    // Both values are in world terms, so with a parent they are converted into its space.
    object.Teleport(position);
    object.SetRotation(rotation);
    return Woken(object);
}

Object& InstantiateInactive(const Template& source, Vec2 position) {
    Object& object = BuildAsleep(source, nullptr);
    object.Teleport(position);
    // Switched off before waking, so that waking finds it inactive.
    object.SetActive(false);
    return Woken(object);
}

}  // namespace engine
