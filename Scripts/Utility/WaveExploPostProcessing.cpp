#include "Scripts/Utility/WaveExploPostProcessing.h"

#include "platform/Core/PerEngine.h"
#include "platform/Graphics/Camera.h"
#include "platform/Graphics/Material.h"
#include "platform/Scene/Destroy.h"
#include "platform/Scene/SceneObject.h"

namespace Ravelmor
{

namespace
{

/// The material outlives the instances.
struct WaveExploState
{
    Ref<Material> material;
    Ref<WaveExploPostProcessing> postProcessing;
};

/// Made by whichever instance needs it first, however that instance came to be, and kept for the others.
Material& SharedMaterial()
{
    Ref<Material>& material = PerEngine<WaveExploState>().material;
    if (!material)
        material = Material::FromShader("Custom/WaveExplo");
    return *material;
}

} // namespace

WaveExploPostProcessing& WaveExploPostProcessing::Get()
{
    Ref<WaveExploPostProcessing>& postProcessing = PerEngine<WaveExploState>().postProcessing;
    if (!postProcessing)
        postProcessing = Ref(Camera::Main())->Owner().Add<WaveExploPostProcessing>();
    return *postProcessing;
}

void WaveExploPostProcessing::SetRadius(float radius)
{
    _radius = radius;
    SharedMaterial().SetFloat("_Radius", radius);
}

void WaveExploPostProcessing::StartIt(Vector2 center)
{
    // Far enough for a ring that starts in one corner to leave by the opposite one.
    constexpr float finalRadius = 1.34F;
    constexpr float duration = 2;

    Material& material = SharedMaterial();
    material.SetFloat("_CenterX", center.x + 0.5F);
    material.SetFloat("_CenterY", center.y + 0.5F);
    SetRadius(0);

    _spreading.Remove();
    _spreading = ValueAnimation::Float(
        *this, [this](float radius) { SetRadius(radius); }, 0, finalRadius, duration, Easing::Linear,
        [this] { DestroyImmediate(this); });
}

const Material* WaveExploPostProcessing::EffectMaterial() const
{
    return &SharedMaterial();
}

} // namespace Ravelmor
