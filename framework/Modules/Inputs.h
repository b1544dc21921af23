#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Containers/TupleValue.h"
#include "platform/Core/Math.h"

#include <cstdint>

namespace Olvane::Engine
{
inline namespace Modules
{

/// Polls the pointer, whatever it is. An index names a mouse button (0 to 2) or, on a touch device, a place in this
/// frame's list of touches. Late in every frame it raises those of its events that were asked for.
class Inputs : public BehaviourAwareSingleton<Inputs>
{
public:
    Event<int> Pressed;
    /// Raised with the index and the position.
    Event<Containers::TupleValue<int, Vector3>> Held;
    Event<int> Released;

    bool AutoPollPressed() const { return _autoPollPressed; }
    void SetAutoPollPressed(bool poll) { _autoPollPressed = poll; }
    bool AutoPollHeld() const { return _autoPollHeld; }
    void SetAutoPollHeld(bool poll) { _autoPollHeld = poll; }
    bool AutoPollReleased() const { return _autoPollReleased; }
    void SetAutoPollReleased(bool poll) { _autoPollReleased = poll; }

    bool IsPressed(int button) const;
    /// A mouse button is held from the frame of its press on, a touch from the frame after.
    bool IsHeld(int button) const;
    bool IsReleased(int button) const;

    /// On the logical screen. Zero for a touch that does not exist.
    Vector3 GetPosition(int touch) const;
    /// A touch's movement since the last frame, or the mouse's since the last poll.
    Vector3 GetDeltaPosition(int touch) const;

protected:
    void OnLateFrame() override;

private:
    Vector3 _lastMousePosition{0};
    std::int64_t _mousePositionUpdates = 0;
    bool _autoPollPressed = false;
    bool _autoPollHeld = false;
    bool _autoPollReleased = false;
};

} // namespace Modules
} // namespace Olvane::Engine
