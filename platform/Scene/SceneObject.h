#pragma once

#include "platform/Core/Math.h"
#include "platform/Core/Ref.h"
#include "platform/Scene/SceneComponent.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{

class Scene;

/// Whether a search also looks at inactive objects.
enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// A named node of a scene's tree, with a transform and any number of components. Rotations are degrees,
/// counter-clockwise about the view axis; z is carried along but neither rotated nor drawn.
class SceneObject final : public Object
{
public:
    /// A new, empty object at the root of the active scene.
    static SceneObject& Create(std::string name);
    SceneObject& CreateChild(std::string name);

    const std::string& Name() const override { return _name; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    /// The object's own flag.
    bool IsActive() const { return _isActive; }

    /// True when it and all of its ancestors are active.
    bool IsActiveInScene() const { return _isActiveInScene; }
    void SetActive(bool active);

    /// Counts its deactivations, so that work can tell that it was interrupted.
    std::uint32_t DeactivationCount() const { return _deactivationCount; }

    /// Lets a root and its descendants survive loads that replace the scenes. A marked child has no fate of its own:
    /// it lives and dies with its root, and the mark takes effect only once the child is made a root itself.
    void KeepAcrossLoads();

    SceneObject* Parent() const { return _parent; }

    /// The object becomes the parent's last child or, with no parent, a root of its scene, and keeps its place in the
    /// world. One that is being destroyed stays put, and one that joins such a parent is destroyed at once.
    void SetParent(SceneObject* parent);

    /// A view that any change to the children invalidates.
    std::span<SceneObject* const> Children() const { return _children; }
    SceneObject* FindChild(std::string_view name) const;
    int PlaceAmongSiblings() const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    void SetLocalPosition(Vector2 position) { _localPosition = {position, _localPosition.z}; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Affine LocalToParent() const;
    Affine LocalToWorld() const;

    /// Adds a component. On an active object its creation and enable hooks run before this returns; inside a Template
    /// or a scene's builder they wait until everything is built.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// A view that adding or destroying a component invalidates.
    std::span<SceneComponent* const> Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface, or null.
    template <class T>
    T* Find() const
    {
        for (SceneComponent* component : _components)
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    /// As `Find`, but throws `NullReferenceException` when there is none.
    template <class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (found == nullptr)
            ThrowMissingReference(typeid(T));
        return *found;
    }

    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        AppendOwn(found);
        return found;
    }

    /// The first `T` on this object or, depth first, below it. The object itself is searched even when inactive.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const
    {
        if (T* own = Find<T>())
            return own;
        for (const SceneObject* child : _children)
            if (T* found = child->IsSearched(search) ? child->FindInChildren<T>(search) : nullptr)
                return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> found;
        AppendTree(found, search);
        return found;
    }

    /// The first `T` on this object or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const
    {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent)
            if (T* found = object->Find<T>())
                return found;
        return nullptr;
    }

private:
    friend class HookScheduler;
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    SceneComponent& Attach(std::unique_ptr<SceneComponent> component);
    bool IsSearched(Search search) const { return _isActive || search == Search::IncludeInactive; }
    Vector3 ToParentSpace(Vector3 point) const;
    Vector3 FromWorldSpace(Vector3 point) const;
    Vector3 AccumulatedScale() const;

    template <class T>
    void AppendOwn(std::vector<T*>& found) const
    {
        for (SceneComponent* component : _components)
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
    }

    template <class T>
    void AppendTree(std::vector<T*>& found, Search search) const
    {
        AppendOwn(found);
        for (const SceneObject* child : _children)
            if (child->IsSearched(search))
                child->AppendTree(found, search);
    }

    // What a moving object touches every frame comes first, to share a cache line.
    SceneObject* _parent = nullptr;
    Vector3 _localPosition{0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Vector2 _heading{1, 0};
    float _localRotation = 0;

    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isBeingBuilt = false;
    bool _isBeingDestroyed = false;
    bool _isKept = false;
    std::uint32_t _deactivationCount = 0;

    /// Set on roots only.
    Scene* _scene = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<SceneComponent*> _components;
    std::string _name;
    std::string _tag = "Untagged";
    std::string _layer;
};

inline Vector3 SceneObject::ToParentSpace(Vector3 point) const
{
    const Vector3 scaled = point * _localScale;
    const Vector3 turned{scaled.x * _heading.x - scaled.y * _heading.y, scaled.x * _heading.y + scaled.y * _heading.x,
                         scaled.z};
    return _localPosition + turned;
}

inline Vector3 SceneObject::Position() const
{
    Vector3 position = _localPosition;
    for (const SceneObject* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent)
        position = ancestor->ToParentSpace(position);
    return position;
}

inline void SceneObject::SetPosition(Vector3 position)
{
    _localPosition = _parent == nullptr ? position : _parent->FromWorldSpace(position);
}

} // namespace Olvane::Platform
