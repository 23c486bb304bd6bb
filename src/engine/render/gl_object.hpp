/// Ownership of OpenGL's objects, without OpenGL's header.
#pragma once

#include <utility>

namespace engine {

/// Deletes its object with itself. The context must still be current then.
class GlObject {
public:
    using Deleter = void (*)(unsigned);

    GlObject() = default;
    GlObject(unsigned name, Deleter deleter) : name(name), deleter(deleter) {}
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)), deleter(other.deleter) {}
    GlObject& operator=(GlObject other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~GlObject() {
        if (name != 0) deleter(name);
    }

    operator unsigned() const { return name; }

    static GlObject Buffer();
    static GlObject VertexArray();
    static GlObject Framebuffer();
    /// Bound, filtered linearly and clamped at its edges.
    static GlObject Texture();

private:
    unsigned name = 0;
    Deleter deleter = nullptr;
};

}  // namespace engine
