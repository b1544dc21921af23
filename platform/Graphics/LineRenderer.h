#pragma once

#include "platform/Graphics/Gradient.h"
#include "platform/Graphics/Sprite.h"
#include "platform/Graphics/Visual.h"

namespace Olvane::Platform
{

/// A ribbon through points in world space; it starts with two. The gradient and the sprite's width run along it.
class LineRenderer final : public Visual
{
public:
    int PointCount() const { return static_cast<int>(_points.size()); }
    void SetPointCount(int count);

    /// An index outside the points throws `ArgumentOutOfRangeException`.
    Vector3 Point(int index) const { return _points[Checked(index)]; }
    void SetPoint(int index, Vector3 point) { _points[Checked(index)] = point; }

    /// When set, the points are relative to the object and move with it.
    bool IsLocal() const { return _isLocal; }
    void SetLocal(bool local) { _isLocal = local; }

    /// The ribbon is `Width` times `WidthMultiplier` wide.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

    const Platform::Gradient& Gradient() const { return _gradient; }
    void SetGradient(const Platform::Gradient& gradient) { _gradient = gradient; }

    /// Without one the ribbon is solid.
    Platform::Sprite* Sprite() const { return _sprite.Get(); }
    void SetSprite(Ref<Platform::Sprite> sprite) { _sprite = sprite; }

    void Draw(DrawList& list) const override;

private:
    std::size_t Checked(int index) const;

    std::vector<Vector3> _points{2};
    Platform::Gradient _gradient;
    Ref<Platform::Sprite> _sprite;
    float _width = 1;
    float _widthMultiplier = 1;
    bool _isLocal = false;
};

} // namespace Olvane::Platform
