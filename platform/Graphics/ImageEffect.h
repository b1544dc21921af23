#pragma once

#include "platform/Scene/SceneComponent.h"

namespace Olvane::Platform
{

class Material;

/// Base of a component on the main camera's object that has the camera's finished image copied to the screen through a
/// material. The UI is drawn afterwards, untouched. A camera takes one effect: the first that runs.
class ImageEffect : public SceneComponent
{
public:
    /// Asked every drawn frame. Null leaves the image as it is, at no cost.
    virtual const Material* EffectMaterial() const = 0;
};

} // namespace Olvane::Platform
