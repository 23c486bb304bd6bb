/*
 * Links objects into and out of a doubly linked list whose links sit in the objects themselves, so
 * neither operation searches or allocates.
 */
#include "engine/scene/object_list.hpp"

#include "engine/scene/object.hpp"

namespace engine {

void ObjectList::Append(Object& object) {
    object.previousSibling = last;
    object.nextSibling = nullptr;
    (last ? last->nextSibling : first) = &object;
    last = &object;
    ++count;
}

// Where a neighbour is missing, the list's own end pointer is moved instead.
void ObjectList::Remove(Object& object) {
    (object.previousSibling ? object.previousSibling->nextSibling : first) = object.nextSibling;
    (object.nextSibling ? object.nextSibling->previousSibling : last) = object.previousSibling;
    --count;
}

}  // namespace engine
