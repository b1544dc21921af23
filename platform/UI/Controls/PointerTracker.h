#pragma once

#include "platform/Core/Ref.h"
#include "platform/UI/Controls/PointerEvent.h"

namespace Olvane::Platform
{

class SceneObject;

/// Follows one finger, or the mouse, across the UI: what it is over, what it has pressed and what it drags.
class PointerTracker
{
public:
    explicit PointerTracker(FingerId finger) : _event{.finger = finger} {}

    FingerId Finger() const { return _event.finger; }

    /// False for a finger that has been lifted. The mouse stays.
    bool IsPresent() const { return _isDown || Finger() == MouseFinger; }

    void Press(Vector2 position);

    /// Only notes the position: many moves may come in one frame, and `CatchUp` acts on them once.
    void MoveTo(Vector2 position);
    void CatchUp();

    void Release(Vector2 position);

    /// Ends the press without a click.
    void Cancel();

private:
    /// An object that counts as missing once it has been deactivated, even if it is active again.
    class Target
    {
    public:
        Target(SceneObject* object = nullptr);
        SceneObject* Get() const;

    private:
        Ref<SceneObject> _object;
        std::uint32_t _deactivationCount = 0;
    };

    SceneObject* HandlerUnderPointer() const;
    void HoverOver(SceneObject* object);
    void Drag();
    void BeginDrag();

    PointerEvent _event;
    Target _hovered;
    Target _pressed;
    Target _dragged;
    bool _isDown = false;
    bool _isDragging = false;
    bool _hasMoved = false;
};

} // namespace Olvane::Platform
