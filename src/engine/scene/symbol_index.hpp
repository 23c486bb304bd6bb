/// The active objects by name or by tag, so that finding one never walks the scene.
#pragma once

#include "engine/scene/object.hpp"

namespace engine {

class SymbolIndex {
public:
    static SymbolIndex ByName() { return {&Object::name, &Object::nameSlot}; }
    static SymbolIndex ByTag() { return {&Object::tag, &Object::tagSlot}; }

    void Insert(Object& object);
    void Remove(Object& object);
    void Change(Object& object, Symbol symbol);

    const std::vector<Object*>& All(Symbol symbol) { return Bucket(symbol); }
    Object* First(Symbol symbol) { return Bucket(symbol).empty() ? nullptr : Bucket(symbol).front(); }

private:
    SymbolIndex(Symbol Object::*keyField, std::uint32_t Object::*slotField) : key(keyField), slot(slotField) {}

    std::vector<Object*>& Bucket(Symbol symbol);

    Symbol Object::*key;
    std::uint32_t Object::*slot;
    std::vector<std::vector<Object*>> buckets;
};

}  // namespace engine
