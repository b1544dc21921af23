#pragma once

#include "platform/Scene/SceneComponent.h"

#include <vector>

namespace Olvane::Platform
{

class Visual;

/// A visual that is on show, with the alpha that its canvas groups leave it.
struct ShownVisual
{
    Visual* visual = nullptr;
    float alpha = 1;
};

/// Makes the visuals on and below its object UI: drawn over the play field in hierarchy order, with no camera. A root
/// canvas stays at the world's origin and covers the logical screen, so world positions below it are screen positions.
/// Switching a canvas off hides everything below it.
class Canvas final : public SceneComponent
{
public:
    /// Replaces the list by the running visuals of all running canvases, back to front, fully transparent ones too.
    static void ListInDrawOrder(std::vector<ShownVisual>& list);

    /// True when no ancestor has a canvas.
    bool IsRoot() const;

    /// Higher orders lie on top. A nested canvas stays in its place in the hierarchy as long as its order is 0.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    int _sortingOrder = 0;
};

} // namespace Olvane::Platform
