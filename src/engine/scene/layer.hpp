/// Named groups of objects, by which physics decides who meets whom.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

class Layer {
public:
    static constexpr int capacity = 32;

    /// The layer "Default".
    constexpr Layer() = default;
    /// A layer comes to exist by being named.
    Layer(const char* name);

    bool operator==(const Layer&) const = default;
    int Index() const { return index; }

private:
    int index = 0;
};

class LayerMask {
public:
    /// No layer at all.
    constexpr LayerMask() = default;
    LayerMask(Layer layer) : bits(1u << layer.Index()) {}
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }

    bool operator==(const LayerMask&) const = default;
    bool Contains(Layer layer) const { return bits >> layer.Index() & 1u; }
    std::uint32_t Bits() const { return bits; }

private:
    std::uint32_t bits = 0;
};

}  // namespace engine
