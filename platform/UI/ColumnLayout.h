#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

#include <vector>

namespace Olvane::Platform
{

/// Stacks the active children that have a `LayoutRect` from top to bottom, each at its own size and centred across,
/// with a gap between neighbours, and centres the stack in the object's rectangle. So a child that is switched off
/// leaves no hole, and the rest close up around it. Like the grid it acts before the frame is drawn, and only when
/// something has changed.
class ColumnLayout final : public SceneComponent
{
public:
    static void ArrangeAll();
    void Arrange();

    /// The gap between neighbours. Below 0 they overlap.
    void SetSpacing(float spacing) { _spacing = spacing; }

private:
    /// A child that takes part, and the height that it had when it was placed.
    struct Row
    {
        ObjectHandle child;
        float height = 0;

        bool operator==(const Row&) const = default;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    bool IsUpToDate() const;
    float StackHeight() const;

    float _spacing = 0;

    // What the rows were last arranged for.
    std::vector<Row> _arrangedRows;
    float _arrangedSpacing = 0;
};

} // namespace Olvane::Platform
