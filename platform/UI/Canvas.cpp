#include "platform/UI/Canvas.h"

#include "platform/Graphics/Visual.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/CanvasGroup.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

/// The canvases that are drawn on their own, back to front. Kept only so that listing them allocates nothing.
struct CanvasLayers
{
    std::vector<const Canvas*> canvases;
};

const Canvas* CanvasAbove(const Canvas& canvas)
{
    const SceneObject* parent = canvas.Owner().Parent();
    return parent != nullptr ? parent->FindInParents<Canvas>() : nullptr;
}

bool IsShownAsLayer(const Canvas& canvas)
{
    for (const Canvas* above = CanvasAbove(canvas); above != nullptr; above = CanvasAbove(*above))
        if (canvas.SortingOrder() == 0 || !above->IsSwitchedOn())
            return false;
    return true;
}

bool IsDrawnWithParent(const SceneObject& object)
{
    if (!object.IsActive())
        return false;
    const auto* canvas = object.Find<Canvas>();
    return canvas == nullptr || (canvas->IsSwitchedOn() && canvas->SortingOrder() == 0);
}

void ListTree(const SceneObject& object, float alpha, std::vector<ShownVisual>& list)
{
    for (SceneComponent* component : object.Components())
        if (auto* visual = dynamic_cast<Visual*>(component); visual != nullptr && visual->IsRunning())
            list.push_back({visual, alpha});

    for (const SceneObject* child : object.Children())
        if (IsDrawnWithParent(*child))
        {
            const CanvasGroup* group = CanvasGroup::ActingOn(*child);
            ListTree(*child, group != nullptr ? alpha * group->Alpha() : alpha, list);
        }
}

} // namespace

void Canvas::ListInDrawOrder(std::vector<ShownVisual>& list)
{
    auto& layers = PerEngine<CanvasLayers>().canvases;
    layers.clear();
    RunningList<Canvas>::Current().ForEach([&layers](const Canvas& canvas) {
        if (IsShownAsLayer(canvas))
            layers.insert(std::ranges::upper_bound(layers, canvas.SortingOrder(), {}, &Canvas::SortingOrder), &canvas);
    });

    list.clear();
    for (const Canvas* layer : layers)
        ListTree(layer->Owner(), CanvasGroup::EffectOn(layer->Owner()).alpha, list);
}

bool Canvas::IsRoot() const
{
    return CanvasAbove(*this) == nullptr;
}

void Canvas::OnEnabled()
{
    RunningList<Canvas>::Current().Add(*this);
}

void Canvas::OnDisabled()
{
    RunningList<Canvas>::Current().Remove(*this);
}

} // namespace Olvane::Platform
