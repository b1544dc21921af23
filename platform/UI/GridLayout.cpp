/*
 * Arranges the active children of each running grid in rows and columns. `ArrangeAll` skips a grid
 * whose settings, width to fill and active children match what `Arrange` noted last time.
 * `Arrange` renews that note and collects the cells, and `PlaceCells` works out their positions.
 */
#include "platform/UI/GridLayout.h"

#include "platform/Core/Numbers.h"
#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/LayoutRect.h"

#include <algorithm>

namespace Olvane::Platform
{

namespace
{

int GroupsNeeded(int count, int groupSize)
{
    // Rounds up: 7 cells in groups of 3 need 6 / 3 + 1 = 3. The group size must not be 0.
    return (count - 1) / groupSize + 1;
}

} // namespace

void GridLayout::ArrangeAll()
{
    RunningList<GridLayout>::Current().ForEach([](GridLayout& grid) {
        if (!grid.IsUpToDate())
            grid.Arrange();
    });
}

void GridLayout::Arrange()
{
    _arrangedSettings = _settings;
    _arrangedWidth = WidthToFill();
    _arrangedChildren.clear();
    _cells.clear();
    for (const SceneObject* child : Owner().Children())
        if (child->IsActive())
        {
            // Children without a rectangle are noted too, because `IsUpToDate` compares all active
            // ones.
            _arrangedChildren.push_back(child->Handle());
            if (auto* cell = child->Find<LayoutRect>())
                _cells.emplace_back(cell);
        }
    // With no cells the column count would be 0, and `GroupsNeeded` would divide by it.
    if (!_cells.empty())
        PlaceCells();
}

void GridLayout::PlaceCells() const
{
    const int count = static_cast<int>(_cells.size());
    const int columns = std::min(ColumnsFor(count), count);
    const Vector2 step = _settings.cellSize + _settings.spacing;
    // The last column and row have no gap after them: three columns of 100 with gaps of 10 take
    // 330 - 10 = 320.
    const Vector2 block = step * Vector2(columns, GroupsNeeded(count, columns)) - _settings.spacing;

    // The cells are anchored at the alignment point, so they stay aligned when the rectangle changes.
    const Vector2 anchor = _settings.alignment;
    // The lower left corner of the first cell, seen from the anchor, with y upward. A centred
    // block of 320 by 210 with cells of 100 gives (-160, 5).
    const Vector2 first = Vector2(0, block.y - _settings.cellSize.y) - block * anchor;
    for (int index = 0; index < count; ++index)
    {
        LayoutRect& cell = *_cells[index];
        const Vector2 corner = first + step * Vector2(index % columns, -(index / columns));
        cell.Place({anchor, anchor, cell.Pivot(), corner + _settings.cellSize * cell.Pivot(), _settings.cellSize});
    }
}

bool GridLayout::IsUpToDate() const
{
    auto arranged = _arrangedChildren.begin();
    // Both lists are walked in step, so a new order counts as a change as well.
    for (const SceneObject* child : Owner().Children())
        if (child->IsActive() && (arranged == _arrangedChildren.end() || *arranged++ != child->Handle()))
            return false;
    return arranged == _arrangedChildren.end() && _settings == _arrangedSettings && WidthToFill() == _arrangedWidth;
}

float GridLayout::WidthToFill() const
{
    return _settings.columns > 0 || _settings.rows > 0 ? 0 : LayoutRect::RectOf(Owner()).width;
}

int GridLayout::ColumnsFor(int cellCount) const
{
    if (_settings.columns > 0)
        return _settings.columns;
    if (_settings.rows > 0)
        return GroupsNeeded(cellCount, _settings.rows);

    const float step = _settings.cellSize.x + _settings.spacing.x;
    // One gap is added because the last cell needs none: a width of 320 gives 330 / 110 = 3
    // columns. A step of 0 or less puts all cells in one row.
    return step > 0 ? std::max(SaturateToInt((WidthToFill() + _settings.spacing.x) / step), 1) : cellCount;
}

void GridLayout::OnEnabled()
{
    RunningList<GridLayout>::Current().Add(*this);
}

void GridLayout::OnDisabled()
{
    RunningList<GridLayout>::Current().Remove(*this);
}

} // namespace Olvane::Platform
