#pragma once

#include "Scripts/HookOrder.h"
#include "Scripts/Prelude.h"
#include "platform/Scene/SceneComponent.h"

namespace Ravelmor
{

/// The game's start-up entry. It makes the process-wide settings, opens the preferences store and, once the screens
/// are registered, warms the object pool and shows the title.
class Main final : public SceneComponent
{
public:
    int ExecutionOrder() const override { return HookOrder::Main; }

private:
    void OnAwaken() override;
    void Init();
};

} // namespace Ravelmor
