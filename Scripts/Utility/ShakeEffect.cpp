/*
 * Each frame sets the object to its resting place plus a fresh random offset in x and y. Offsets
 * never add up, so the object cannot drift.
 */
#include "Scripts/Utility/ShakeEffect.h"

#include "platform/Core/Random.h"
#include "platform/Core/Time.h"
#include "platform/Graphics/Camera.h"

namespace Ravelmor::ShakeEffect
{

Routine ShakeCamera(float duration, float magnitude)
{
    const Camera* camera = Camera::Main();
    return ShakeObject(camera != nullptr ? &camera->Owner() : nullptr, duration, magnitude);
}

Routine ShakeObject(Ref<SceneObject> target, float duration, float magnitude)
{
    // Also ends the shake at once when there is no main camera.
    if (!target)
        co_return;
    const Vector3 rest = target->LocalPosition();
    for (float elapsed = 0; elapsed < duration;)
    {
        elapsed += Time::UnscaledFrameTime();
        const float progress = elapsed / duration;
        // At three quarters of the time this gives (1 - 0.75) * 2 = 0.5.
        const float strength = progress < 0.5F ? 1 : (1 - progress) * 2;
        target->SetLocalPosition(rest + Vector3(Random().PointInUnitCircle() * (magnitude * strength), 0));
        co_await Wait::NextFrame();
        // The object may have been destroyed during the wait.
        if (!target)
            co_return;
    }
    target->SetLocalPosition(rest);
}

} // namespace Ravelmor::ShakeEffect
