#pragma once

#include "Scripts/Prelude.h"
#include "platform/Animation/ValueAnimation.h"
#include "platform/Graphics/ImageEffect.h"

namespace Ravelmor
{

/// A ring that spreads over the main camera's image and bends it. `Get().StartIt(center)` plays it; the component
/// removes itself afterwards, so that it costs nothing while there is no ring.
class WaveExploPostProcessing final : public ImageEffect
{
public:
    /// The one instance, which is added to the main camera when there is none. Throws when there is no such camera.
    static WaveExploPostProcessing& Get();

    /// In screen heights.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    /// The centre is measured from the middle of the screen, whose edges are at -0.5 and 0.5. A ring that is still
    /// spreading gives way to the new one.
    void StartIt(Vector2 center);

    const Material* EffectMaterial() const override;

private:
    float _radius = 0;
    ValueAnimation _spreading;
};

} // namespace Ravelmor
