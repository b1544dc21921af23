#pragma once

#include "platform/Scene/SceneComponent.h"
#include "platform/UI/Controls/PointerTracker.h"

#include <vector>

namespace Olvane::Platform
{

/// Turns touches, the mouse and the keyboard into events for the UI's handlers, and knows which object is selected.
/// A scene needs one for its controls to work. Every finger is followed on its own.
class EventSystem final : public SceneComponent
{
public:
    /// The running one, or null. Of several, the first that was enabled does the work.
    static EventSystem* Current();

    /// While this is true the keys belong to the field, and hot keys should keep still.
    static bool IsEditingText();

    SceneObject* SelectedObject() const;

    /// Tells the old object and the new one. Does nothing when called by a handler of such a change.
    void SetSelectedObject(SceneObject* object);
    bool IsChangingSelection() const { return _isChangingSelection; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnTouched(const TouchEvent& touch);
    void OnMouseMoved(Vector2 position);
    void OnKeyPressed(Key key) const;
    void OnTextTyped(const std::string& text) const;
    void OnDelivered();

    void SetListening(bool listening);
    PointerTracker& TrackerOf(FingerId finger);
    void DeselectUnlessPressed(Vector2 position);

    std::vector<PointerTracker> _trackers;
    Ref<SceneObject> _selected;
    bool _isChangingSelection = false;
};

} // namespace Olvane::Platform
