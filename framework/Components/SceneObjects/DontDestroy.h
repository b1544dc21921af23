#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/SceneObject.h"

namespace Olvane::Engine
{

/// Lets its object survive scene loads. That holds for a root object; a child goes with its root.
class DontDestroy : public SceneComponent
{
private:
    void OnAwaken() override { Owner().KeepAcrossLoads(); }
};

} // namespace Olvane::Engine
