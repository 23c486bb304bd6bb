/// A named function that builds an object. Instantiating calls it again, so wiring inside a template is plain C++.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.hpp"

namespace engine {

/// Cheap to copy; copies are the same template.
class Template {
public:
    /// The object sleeps while this runs: no callback is called before all of it is built.
    using Builder = std::function<void(Object&)>;

    Template() = default;
    Template(Symbol name, Builder builder);

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Template&) const = default;

    Symbol Name() const;
    /// Builds the template into an object that exists already, as a part of another template.
    void BuildInto(Object& object) const;
    /// A copy that never wakes, to read what the template would build.
    const Object& Prototype() const;

private:
    struct Definition {
        Symbol name;
        Builder builder;
        Ref<Object> prototype;
    };

    Definition& Defined() const;

    std::shared_ptr<Definition> definition;
};

// Each builds a new object, places it, and then creates and enables it. An empty template throws, and so does
// one whose builder throws: nothing half built stays behind.

Object& Instantiate(const Template& source);
/// Keeps the template's own rotation.
Object& Instantiate(const Template& source, Vec2 position);
Object& Instantiate(const Template& source, Vec2 position, float rotation, Object* parent = nullptr);
/// As the last child, at the template's own local place.
Object& Instantiate(const Template& source, Object& parent);
/// Nothing of it is called before its first activation.
Object& InstantiateInactive(const Template& source, Vec2 position);

}  // namespace engine
