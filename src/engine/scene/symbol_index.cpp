/*
 * Files objects in one bucket per symbol id, each object holding its own position there.
 */
#include "engine/scene/symbol_index.hpp"

namespace engine {

void SymbolIndex::Insert(Object& object) {
    std::vector<Object*>& bucket = Bucket(object.*key);
    object.*slot = static_cast<std::uint32_t>(bucket.size());
    bucket.push_back(&object);
}

void SymbolIndex::Remove(Object& object) {
    std::vector<Object*>& bucket = Bucket(object.*key);
    // The last object fills the freed place: taking A out of A, B, C leaves C, B.
    bucket.back()->*slot = object.*slot;
    bucket[object.*slot] = bucket.back();
    bucket.pop_back();
}

void SymbolIndex::Change(Object& object, Symbol symbol) {
    if (object.*key == symbol) return;
    // Has to come before the symbol changes, because the old symbol leads to the bucket.
    if (object.active) Remove(object);
    object.*key = symbol;
    if (object.active) Insert(object);
}

std::vector<Object*>& SymbolIndex::Bucket(Symbol symbol) {
    if (symbol.Id() >= buckets.size()) buckets.resize(symbol.Id() + 1);
    return buckets[symbol.Id()];
}

}  // namespace engine
