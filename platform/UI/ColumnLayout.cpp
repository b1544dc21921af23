#include "platform/UI/ColumnLayout.h"

#include "platform/Scene/RunningList.h"
#include "platform/Scene/SceneObject.h"
#include "platform/UI/LayoutRect.h"

namespace Olvane::Platform
{

namespace
{

/// The child's rectangle, when the child takes a place in the column.
LayoutRect* RowOf(const SceneObject& child)
{
    return child.IsActive() ? child.Find<LayoutRect>() : nullptr;
}

} // namespace

void ColumnLayout::ArrangeAll()
{
    RunningList<ColumnLayout>::Current().ForEach([](ColumnLayout& column) {
        if (!column.IsUpToDate())
            column.Arrange();
    });
}

void ColumnLayout::Arrange()
{
    _arrangedRows.clear();
    for (const SceneObject* child : Owner().Children())
        if (const auto* row = RowOf(*child))
            _arrangedRows.push_back({child->Handle(), row->Size().y});
    _arrangedSpacing = _spacing;

    // The rows hang from the centre of the object's rectangle, so they stay centred when it changes.
    const Vector2 centre{0.5F, 0.5F};
    float top = StackHeight() / 2;
    for (const SceneObject* child : Owner().Children())
        if (auto* row = RowOf(*child))
        {
            const Vector2 size = row->Size();
            const Vector2 pivot = row->Pivot();
            row->Place({centre, centre, pivot, Vector2(pivot.x - 0.5F, pivot.y - 1) * size + Vector2(0, top), size});
            top -= size.y + _spacing;
        }
}

bool ColumnLayout::IsUpToDate() const
{
    auto arranged = _arrangedRows.begin();
    for (const SceneObject* child : Owner().Children())
        if (const auto* row = RowOf(*child))
            if (arranged == _arrangedRows.end() || *arranged++ != Row{child->Handle(), row->Size().y})
                return false;
    return arranged == _arrangedRows.end() && _spacing == _arrangedSpacing;
}

float ColumnLayout::StackHeight() const
{
    float height = 0;
    for (const Row& row : _arrangedRows)
        height += row.height;
    return _arrangedRows.empty() ? 0 : height + _spacing * static_cast<float>(_arrangedRows.size() - 1);
}

void ColumnLayout::OnEnabled()
{
    RunningList<ColumnLayout>::Current().Add(*this);
}

void ColumnLayout::OnDisabled()
{
    RunningList<ColumnLayout>::Current().Remove(*this);
}

} // namespace Olvane::Platform
