/// Menu components find their parts by fixed child names, so that a template may lay them out as it likes.
#pragma once

#include <stdexcept>

#include "game/prelude.hpp"

namespace game {

/// The object at that path below `whole`. A template that lacks it is broken, so this throws.
inline Object& PartOf(const Object& whole, std::string_view path) {
    Object* part = whole.Find(path);
    if (!part) throw std::runtime_error(Format("{} has no part \"{}\"", whole.Name(), path));
    return *part;
}

/// The first `T` on the object or below it, shown or not. Throws when there is none.
template <class T>
T& FirstIn(const Object& whole) {
    T* first = whole.GetInChildren<T>(Include::Inactive);
    return first ? *first : whole.Require<T>();
}

/// Destroys the children, and hides them at once: they answer no further press of this frame.
inline void ClearChildren(Object& parent) {
    for (Object& child : parent.Children()) child.SetActive(false);
    DestroyChildren(parent);
}

}  // namespace game
