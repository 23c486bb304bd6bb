/// The children of one object, linked through the objects themselves so that leaving costs nothing.
#pragma once

#include <cstddef>

namespace engine {

class Object;

class ObjectList {
public:
    class Iterator {
    public:
        using value_type = Object;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Object* start = nullptr) : object(start) {}

        bool operator==(const Iterator&) const = default;
        Object& operator*() const { return *object; }
        // Reads the sibling link of the current object at the moment of the step, so that object
        // must still be alive and in the list then.
        Iterator& operator++() { return *this = Iterator(After(*object)); }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        Object* object;
    };

    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(); }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    Object* First() const { return first; }
    Object* Last() const { return last; }

    void Append(Object& object);
    // The object must be in this very list, since neither its links nor the count are checked.
    void Remove(Object& object);

private:
    // Defined in object.hpp, because Object is still incomplete here; code that walks a list needs
    // that header too.
    static inline Object* After(const Object& object);

    Object* first = nullptr;
    Object* last = nullptr;
    std::size_t count = 0;
};

}  // namespace engine
