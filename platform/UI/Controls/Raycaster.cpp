/*
 * Finds the object a touch belongs to by listing the shown visuals in draw order and searching
 * from the end, where the topmost ones are. Only an image can match, and only if its own settings,
 * the nearest `Raycaster` and its canvas groups agree.
 */
#include "platform/UI/Controls/Raycaster.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Image.h"

namespace Olvane::Platform
{

namespace
{

/// Kept from one search to the next, so that following a finger allocates nothing.
struct RaycastCandidates
{
    std::vector<ShownVisual> backToFront;
};

bool TakesTouchAt(const Visual& visual, Vector2 point)
{
    const auto* image = dynamic_cast<const Image*>(&visual);
    if (image == nullptr || !image->TakesTouches() || !image->ContainsWorldPoint(point))
        return false;
    // The parents are searched only for an image that is under the point. With no raycaster above
    // it, the image takes nothing.
    const auto* raycaster = image->Owner().FindInParents<Raycaster>();
    return raycaster != nullptr && raycaster->IsRunning() && CanvasGroup::EffectOn(image->Owner()).blocksRaycasts;
}

} // namespace

SceneObject* Raycaster::FindTopmost(Vector2 point)
{
    std::vector<ShownVisual>& candidates = PerEngine<RaycastCandidates>().backToFront;
    Canvas::ListInDrawOrder(candidates);
    const auto topmost = std::find_if(candidates.rbegin(), candidates.rend(),
                                      [&](const ShownVisual& shown) { return TakesTouchAt(*shown.visual, point); });
    if (topmost == candidates.rend() || !topmost->visual->HasBeenOnScreen())
        return nullptr;
    return &topmost->visual->Owner();
}

} // namespace Olvane::Platform
