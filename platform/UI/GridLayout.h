#pragma once

#include "platform/Core/Math.h"
#include "platform/Scene/SceneComponent.h"

#include <vector>

namespace Olvane::Platform
{

class LayoutRect;

/// Puts the active children that have a `LayoutRect` into cells of one size, in reading order. It acts before the frame
/// is drawn, and only when something has changed, so an animation may move a child in between.
class GridLayout final : public SceneComponent
{
public:
    static void ArrangeAll();
    void Arrange();

    void SetCellSize(Vector2 size) { _settings.cellSize = size; }

    /// The gap between columns and between rows. Below 0 the cells overlap.
    void SetSpacing(Vector2 spacing) { _settings.spacing = spacing; }

    /// With neither count set, a row has as many cells as fit the width. The column count wins over the row count.
    void SetColumnCount(int columns) { _settings.columns = columns; }
    void SetRowCount(int rows) { _settings.rows = rows; }

    /// Where the block of cells lies in the object's rectangle, as an anchor: (0, 1) is top left. It starts centred.
    void SetAlignment(Vector2 alignment) { _settings.alignment = alignment; }

private:
    struct Settings
    {
        Vector2 cellSize{100, 100};
        Vector2 spacing{0, 0};
        Vector2 alignment{0.5F, 0.5F};
        int columns = 0;
        int rows = 0;

        bool operator==(const Settings&) const = default;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void PlaceCells() const;
    bool IsUpToDate() const;

    /// 0 when a count decides the columns.
    float WidthToFill() const;
    int ColumnsFor(int cellCount) const;

    Settings _settings;
    std::vector<Ref<LayoutRect>> _cells;

    // What the cells were last arranged for.
    Settings _arrangedSettings;
    float _arrangedWidth = 0;
    std::vector<ObjectHandle> _arrangedChildren;
};

} // namespace Olvane::Platform
