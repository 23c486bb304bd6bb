/// A thing in the scene: a name, a tag, a layer, a place, children, and the components that give it behaviour.
#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/affine.hpp"
#include "engine/core/symbol.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/object_list.hpp"

namespace engine {

/// Whether a search goes into children that are switched off.
enum class Include { ActiveOnly, Inactive };

class Object final : public Tracked {
public:
    /// A new, active object without a parent. To build one in peace before it wakes, use a `Template`.
    static Object& Create(Symbol name, Vec2 position = {});

    const std::string& Name() const { return name.Text(); }
    void SetName(Symbol newName);
    Symbol Tag() const { return tag; }
    void SetTag(Symbol newTag);
    Layer GetLayer() const { return layer; }
    /// Children do not inherit it. Set it before the object's colliders are enabled.
    void SetLayer(Layer newLayer) { layer = newLayer; }

    // Activity

    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return active; }
    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool activate);
    /// `Destroy` was called; the object goes at the end of the frame.
    bool IsDoomed() const { return doomed; }
    /// Keeps this parentless object, with its children, through scene loads.
    void SurviveSceneLoads() { survives = true; }

    // Hierarchy

    Object* Parent() const { return parent; }
    Object& Root();
    /// Do not destroy at once or re-parent a child while walking this.
    const ObjectList& Children() const { return children; }
    Object& AddChild(Symbol childName, Vec2 at = {});
    /// Becomes the last child of `newParent`, or parentless. Keeps its world position, and its local turn and scale.
    /// Throws for a parent that lies below this object.
    void SetParent(Object* newParent);
    /// The first direct child of that name, active or not.
    Object* Child(Symbol childName) const;
    /// Follows a path like "Arm/Hand", or "/Character/Center" from the top of the scene. Sees inactive objects.
    Object* Find(std::string_view path) const;

    // Place. Angles are degrees, counter-clockwise.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec2 Position() const { return parent ? LocalToWorld().origin : localPosition; }
    float Rotation() const;
    /// The product of the local scales, signs included.
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// Like `SetPosition`, but never drawn as a glide.
    void Teleport(Vec2 position);
    const Affine& LocalToWorld() const;

    /// Where to draw the object: what moves in physics steps is shown between its last two places.
    Affine DrawnToWorld() const;
    Vec2 DrawnPosition() const { return Position() + DrawOffset(); }
    /// For an object that copies the position of `leader` every frame: it is then drawn just as smoothly.
    void GlideWith(Ref<Object> leader) { glideLeader = leader; }

    // Components

    /// On an active object the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::Overrides::Of<T>());
        return added;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws where `Get` gives none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    /// On this object or below it, in hierarchy order.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        if (T* own = Get<T>()) return own;
        for (const Object& child : children) {
            if (!child.activeSelf && include == Include::ActiveOnly) continue;
            if (T* found = child.GetInChildren<T>(include)) return found;
        }
        return nullptr;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParent<T>();
    }

    /// Calls `visit(T&)` for each on this object and below it, in hierarchy order.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Include include = Include::ActiveOnly) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
        }
        for (const Object& child : children) {
            if (child.activeSelf || include == Include::Inactive) child.ForEachInChildren<T>(visit, include);
        }
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        ForEachInChildren<T>([&](T& component) { found.push_back(&component); }, include);
        return found;
    }

    /// Calls `visit(T&)` for each running component of this object that is a `T`. `visit` may do anything to the
    /// scene; an exception is logged.
    template <class T, class Visit>
    void Notify(Visit&& visit) {
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[i];
            T* match = dynamic_cast<T*>(&component);
            if (!match) continue;
            component.PrepareIfDue();
            try {
                if (component.running) visit(*match);
            } catch (const std::exception& error) {
                LogFailure(error);
            }
        }
    }

    void SendContact(Collider& other);
    void SendContactEnd(Collider& other);
    void LogFailure(const std::exception& error) const override;

private:
    friend class ObjectList;
    friend class SymbolIndex;
    friend class World;

    void Attach(std::unique_ptr<Component> component, Component::Overrides overrides);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void MarkMoved();
    Vec2 DrawOffset() const;

    Vec2 localPosition;
    Vec2 localScale{1.f, 1.f};
    float localRotation = 0.f;
    mutable Affine localToWorld;
    mutable bool localToWorldIsStale = true;

    bool activeSelf = true;
    bool active = false;
    bool asleep = false;  // still being built, or a prototype
    bool doomed = false;
    bool destroyed = false;
    bool survives = false;

    Object* parent = nullptr;
    Object* nextSibling = nullptr;
    Object* previousSibling = nullptr;
    ObjectList children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Component*> moveWatchers;

    Symbol name;
    Symbol tag = Untagged();
    Layer layer;
    std::uint32_t nameSlot = 0;
    std::uint32_t tagSlot = 0;
    std::uint32_t worldSlot = 0;

    Vec2 glideStart;
    std::uint64_t glideStep = 0;  // the physics step in which it last moved
    std::uint64_t snapStep = 0;   // the physics step in which it appeared or teleported
    Ref<Object> glideLeader;

    static Symbol Untagged();
};

inline Object* ObjectList::After(const Object& object) { return object.nextSibling; }

/// At the end of the frame. Asking twice, or for nothing, is fine.
void Destroy(Object* object);
inline void Destroy(Object& object) { Destroy(&object); }
/// After that many seconds of game time, whether the object is active or not.
void Destroy(Object& object, float delay);
/// Safe inside any callback: references are empty at once, while the memory stays until the end of the frame.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(Object& object) { DestroyImmediate(&object); }
/// `Destroy` for each child.
void DestroyChildren(Object& parent);

/// An active object of that name, or with that tag.
Object* FindObject(Symbol name);
Object* FindWithTag(Symbol tag);
/// All active objects with the tag, in a repeatable order.
std::vector<Object*> FindAllWithTag(Symbol tag);

/// For a singleton's `CreateStep`: the first becomes `instance`, a later one destroys its object and gets false.
template <class T>
bool ClaimInstance(Ref<T>& instance, std::type_identity_t<T>& candidate) {
    if (instance) {
        DestroyImmediate(candidate.Host());
        return false;
    }
    instance = candidate;
    return true;
}

}  // namespace engine
