#pragma once

#include "framework/Prelude.h"
#include "platform/Graphics/RenderPipeline.h"
#include "platform/Scene/SceneManager.h"
#include "platform/Scene/SceneObject.h"

#include <functional>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace Olvane::Platform
{
class CanvasGroup;
class Raycaster;
} // namespace Olvane::Platform

/// Operations on the platform's scene objects, canvas groups, rectangles and vectors. Those that take an object by
/// pointer do nothing, or find nothing, when it is null.
namespace Olvane::Engine::EngineObjectExtensions
{

/// The children are detached and deactivated at once, even when their destruction waits for the end of the frame.
void DestroyChildren(SceneObject* t, bool immediate = false);
void ActivateAllChildren(SceneObject* t, bool activate);

/// The object's first `T`; with `onlyActive`, the first that is switched on.
template <class T>
T* GetBehaviour(const SceneObject* go, bool onlyActive = false)
{
    if (go == nullptr)
        return nullptr;
    for (SceneComponent* component : go->Components())
        if (auto* match = dynamic_cast<T*>(component); match != nullptr && (!onlyActive || component->IsSwitchedOn()))
            return match;
    return nullptr;
}

/// Every `T` on the object and its active descendants, or nothing when there is none. `onlyActive` then drops those
/// that are switched off, which may leave the list empty.
template <class T>
std::optional<std::vector<T*>> GetBehavioursInChildren(const SceneObject* go, bool onlyActive = false)
{
    if (go == nullptr)
        return std::nullopt;
    std::vector<T*> found = go->FindAllInChildren<T>();
    if (found.empty())
        return std::nullopt;
    if (onlyActive)
        std::erase_if(found, [](const T* component) { return !component->IsSwitchedOn(); });
    return found;
}

/// The `T` of the nearest ancestor that has one. The object itself is not searched.
template <class T>
T* GetComponentInParents(const SceneObject* go)
{
    return go != nullptr && go->Parent() != nullptr ? go->Parent()->FindInParents<T>() : nullptr;
}

/// The object's own `T`, or else one from its active descendants or its ancestors, in the order asked for.
template <class T>
T* FindComponentInObjectsHierarchy(const SceneObject* go, bool findFirstInChildren)
{
    if (go == nullptr)
        return nullptr;
    if (T* found = findFirstInChildren ? go->FindInChildren<T>() : go->FindInParents<T>())
        return found;
    return findFirstInChildren ? go->FindInParents<T>() : go->FindInChildren<T>();
}

/// Every `T` in the loaded scenes in hierarchy order, those on inactive objects included. It walks all of the scenes.
template <class T>
std::vector<T*> FindObjectsOfTypeAll()
{
    std::vector<T*> found;
    for (const Scene* scene : SceneManager::Current().Scenes())
        for (const SceneObject* root : scene->Roots())
            for (T* component : root->FindAllInChildren<T>(Search::IncludeInactive))
                found.push_back(component);
    return found;
}

/// Runs the action once on each `T` of the object and its active descendants.
template <class T>
void ForEachComponentInChildren(const SceneObject* go, const std::function<void(T&)>& action)
{
    if (!action)
        throw ArgumentNullException("action");
    if (go == nullptr)
        return;
    for (T* component : go->FindAllInChildren<T>())
        action(*component);
}

/// A lazy view of the extra passes of all the pipeline's renderers, renderer by renderer.
inline auto GetRenderFeatures(const RenderPipeline& pipeline)
{
    return pipeline.Renderers() | std::views::transform(&RenderPipeline::RendererEntry::extraPasses) | std::views::join;
}

/// As `setAlpha`, stands for 1 when `state` is true and for 0 when it is false.
inline constexpr float AlphaFromState = -1;

/// True when the object has a canvas group that is fully opaque.
bool IsCanvasGroupEnabled(const SceneObject& go);
/// Sets the alpha, and whether the group is interactable and blocks touches.
void EnableCanvasGroup(CanvasGroup& canvasGroup, bool state, bool alsoGraphicRaycaster,
                       float setAlpha = AlphaFromState);
/// The same for the object's canvas group, if it has one, and the raycaster beside it.
void EnableCanvasGroup(const SceneObject& go, bool state, float setAlpha = AlphaFromState);
void EnableCanvasGroupAndRaycaster(CanvasGroup& canvasGroup, bool state, Raycaster* graphicRaycaster,
                                   float setAlpha = AlphaFromState);
void SetCanvasGroupAlpha(CanvasGroup& canvasGroup, bool state, float setAlpha = AlphaFromState);
void SetCanvasGroupAlpha(const SceneObject& go, bool state, float setAlpha = AlphaFromState);

bool IsZero(const Rect& rect);
bool HasZeroArea(const Rect& rect);

Vector2 ToVector2XY(Vector3 vector);
Vector2 ToVector2XZ(Vector3 vector);
Vector2 ToVector2YZ(Vector3 vector);

/// Reads a text such as "(1, 2.5, -3)". When it is not three numbers, `vec` becomes the zero vector.
bool TryParseVector3(std::string_view val, Vector3& vec);

/// Mixes a float into a hash. Both zeros count as one value, and so does every not-a-number.
void HashCombine(float f, int& seed);
int GetHash(Vector3 vector);

} // namespace Olvane::Engine::EngineObjectExtensions
