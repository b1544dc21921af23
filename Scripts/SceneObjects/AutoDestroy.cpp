/*
 * Counts `TimeToLive` down frame by frame, then asks both this component and the
 * `IAutoDestroyable` found at the start whether the object may go. A refusal only puts the removal
 * off, since the question is put again on the next frame.
 */
#include "Scripts/SceneObjects/AutoDestroy.h"

#include "Scripts/SceneObjects/IAutoDestroyable.h"
#include "platform/Core/Time.h"
#include "platform/Scene/Destroy.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AutoDestroy::Serialize(Archive& archive)
{
    archive.Field("TimeToLive", TimeToLive);
}

void AutoDestroy::OnStarted()
{
    BehaviourAware::OnStarted();
    if (!ObjectToDestroy)
        ObjectToDestroy = Owner();
    _autoDestroyable = dynamic_cast<SceneComponent*>(ObjectToDestroy->FindInChildren<IAutoDestroyable>());
}

void AutoDestroy::OnFrame()
{
    if (_isDestroyed)
        return;
    // The frame that uses up the time still returns here, so the first check comes a frame later.
    if (TimeToLive > 0)
    {
        TimeToLive -= Time::FrameTime();
        return;
    }
    const auto* destroyable = _autoDestroyable.As<IAutoDestroyable>();
    if (ShouldBeAutoDestroyed() && (destroyable == nullptr || destroyable->ShouldBeAutoDestroyed()))
        DestroyNow();
}

void AutoDestroy::DestroyNow()
{
    // Set first, so that `OnFrame` cannot start a second removal.
    _isDestroyed = true;
    if (auto* destroyable = _autoDestroyable.As<IAutoDestroyable>())
        destroyable->OnAutoDestroy();
    if (!ObjectToDestroy)
        return;
    ObjectToDestroy->SetActive(false);
    Destroy(ObjectToDestroy.Get());
}

} // namespace Ravelmor
