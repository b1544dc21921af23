#pragma once

#include "platform/Graphics/Sprite.h"
#include "platform/Graphics/Visual.h"

namespace Olvane::Platform
{

struct Patch;

/// The rims of a sprite, in its logical pixels, that keep their size while the middle stretches.
struct SliceBorders
{
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static SliceBorders All(float width) { return {width, width, width, width}; }

    bool operator==(const SliceBorders&) const = default;
};

/// The way an image grows with its fill amount. The two round ones start at the top; turn the object to start
/// elsewhere.
enum class FillDirection
{
    Rightward,
    Upward,
    Clockwise,
    CounterClockwise
};

/// A sprite, or without one a plain colour, in the UI or on the play field. It fills its object's `LayoutRect`; where
/// there is none it has the sprite's size and is centred on the object.
class Image final : public Visual
{
public:
    Image() = default;
    explicit Image(Ref<Platform::Sprite> sprite) : _sprite(sprite) {}

    Platform::Sprite* Sprite() const { return _sprite.Get(); }
    void SetSprite(Ref<Platform::Sprite> sprite) { _sprite = sprite; }

    /// Slices go with a straight fill, not with a round one.
    void SetBorders(SliceBorders borders) { _borders = borders; }

    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }

    /// Kept between 0 and 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// How far it is lit up toward white, from 0 to 1.
    float Flash() const { return _flash; }
    void SetFlash(float amount) { _flash = amount; }

    /// Whether touches on its rectangle stop here. Off unless asked for, so that decoration never takes a touch.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    /// What it covers when full, in its object's space.
    Rect LocalRect() const;
    bool ContainsWorldPoint(Vector2 point) const;

    void Draw(DrawList& list) const override;

private:
    void DrawStraight(DrawList& list, const Patch& whole) const;
    void DrawSector(DrawList& list, const Patch& whole) const;

    Ref<Platform::Sprite> _sprite;
    SliceBorders _borders;
    FillDirection _fillDirection = FillDirection::Rightward;
    float _fillAmount = 1;
    float _flash = 0;
    bool _takesTouches = false;
};

} // namespace Olvane::Platform
