#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// Destroys an object once its time is up and the first `IAutoDestroyable` on or below it agrees.
class AutoDestroy : public BehaviourAware
{
public:
    /// Left empty, its own object.
    Ref<SceneObject> ObjectToDestroy;

    /// Seconds of scaled time.
    float TimeToLive = 0;

    void Serialize(Archive& archive);

protected:
    void OnStarted() override;
    void OnFrame() override;

    virtual bool ShouldBeAutoDestroyed() const { return true; }
    virtual void DestroyNow();

private:
    Ref<SceneComponent> _autoDestroyable;
    bool _isDestroyed = false;
};

} // namespace Ravelmor
