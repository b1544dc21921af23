/*
 * Keeps an object's place in the tree and its transform relative to its parent. World values are
 * worked out on request by walking up the parents, so moving a parent needs no update of its
 * children. Changes to the tree go through World, and changes to activity or parent are followed
 * by a HookScheduler refresh that runs the hooks now due.
 */
#include "platform/Scene/SceneObject.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/PerEngine.h"
#include "platform/Scene/HookScheduler.h"
#include "platform/Scene/SceneManager.h"
#include "platform/Scene/World.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

/// Undoes a scale. A zero scale cannot be undone, so that component is left as it is.
Vector3 Unscaled(Vector3 vector, Vector3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0)
            vector[axis] /= scale[axis];
    return vector;
}

void RequireValidParent(const SceneObject& object, const SceneObject* parent)
{
    if (!object.IsAlive() || (parent != nullptr && !parent->IsAlive()))
        ThrowMissingReference(typeid(SceneObject));
    // The walk starts at the new parent itself, so making an object its own parent is refused as
    // well. A loop in the tree would keep the recursive walks from ending.
    for (const SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->Parent())
        if (ancestor == &object)
            throw ArgumentException("An object cannot be its own ancestor.", "parent");
}

} // namespace

SceneObject& SceneObject::Create(std::string name)
{
    return SceneManager::Current().ActiveScene().CreateObject(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return PerEngine<World>().CreateChild(std::move(name), *this);
}

void SceneObject::SetActive(bool active)
{
    // The flag is stored even under an inactive parent. The refresh then finds no change in the
    // scene, and the flag takes effect once the parent is active.
    if (std::exchange(_isActive, active) != active)
        PerEngine<HookScheduler>().Refresh(std::array{this});
}

void SceneObject::KeepAcrossLoads()
{
    World::KeepAcrossLoads(*this);
}

void SceneObject::SetParent(SceneObject* parent)
{
    RequireValidParent(*this, parent);
    if (parent == _parent || _isBeingDestroyed)
        return;

    // The world values must be read before Reparent, since afterwards they would be worked out
    // through the new parent.
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = AccumulatedScale();
    World::Reparent(*this, parent);
    SetPosition(position);
    SetRotation(rotation);
    // Dividing by the new parent's scale keeps the accumulated one: 6 under a parent of 2 becomes
    // a local 3.
    _localScale = parent != nullptr ? Unscaled(scale, parent->AccumulatedScale()) : scale;

    // A parent that is already being destroyed takes its new child with it.
    if (parent != nullptr && parent->_isBeingDestroyed)
        PerEngine<World>().DestroyNow(*this);
    else
        PerEngine<HookScheduler>().Refresh(std::array{this});
}

SceneObject* SceneObject::FindChild(std::string_view name) const
{
    // Looks at direct children only and returns the first of that name.
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child != _children.end() ? *child : nullptr;
}

int SceneObject::PlaceAmongSiblings() const
{
    if (!IsAlive())
        return 0;
    // A root has no parent, so its siblings are the roots of its scene. The result counts from 0.
    const std::span<SceneObject* const> siblings = _parent != nullptr ? _parent->Children() : _scene->Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void SceneObject::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    // The heading is the direction of the local x axis, kept so that the transforms below need no
    // trigonometry. It must change together with the angle.
    _heading = Rotated({1, 0}, degrees);
}

float SceneObject::Rotation() const
{
    // Angles are added up without wrapping, so 350 under a parent turned by 20 gives 370.
    return _localRotation + (_parent != nullptr ? _parent->Rotation() : 0);
}

void SceneObject::SetRotation(float degrees)
{
    // Takes off what the parents add: a world angle of 90 under a parent at 30 is stored as 60.
    SetLocalRotation(degrees - (_parent != nullptr ? _parent->Rotation() : 0));
}

Affine SceneObject::LocalToParent() const
{
    return {_heading * _localScale.x, Perpendicular(_heading) * _localScale.y, Vector2(_localPosition)};
}

Affine SceneObject::LocalToWorld() const
{
    return _parent != nullptr ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

SceneComponent& SceneObject::Attach(std::unique_ptr<SceneComponent> component)
{
    return PerEngine<World>().AddComponent(*this, std::move(component));
}

Vector3 SceneObject::FromWorldSpace(Vector3 point) const
{
    // The recursion reaches the root first, so each level gets a point already in its parent's
    // space. It then undoes the local transform in reverse: position, rotation, scale.
    const Vector3 offset = (_parent != nullptr ? _parent->FromWorldSpace(point) : point) - _localPosition;
    // Projects the offset on the heading and on its perpendicular. With heading (0, 1), the offset
    // (0, 2) becomes (2, 0).
    const Vector3 unturned{offset.x * _heading.x + offset.y * _heading.y, offset.y * _heading.x - offset.x * _heading.y,
                           offset.z};
    return Unscaled(unturned, _localScale);
}

Vector3 SceneObject::AccumulatedScale() const
{
    // Scales are multiplied up the chain without regard to rotation, so a local 3 under a parent
    // of 2 gives 6.
    return _parent != nullptr ? _parent->AccumulatedScale() * _localScale : _localScale;
}

} // namespace Olvane::Platform
