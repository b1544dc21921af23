#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Olvane::Engine
{

/// Lets its object survive scene loads.
class DontDestroy : public SceneComponent
{
private:
    void OnAwaken() override { Owner().KeepAcrossLoads(); }
};

} // namespace Olvane::Engine
