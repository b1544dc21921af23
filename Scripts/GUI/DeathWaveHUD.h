#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

namespace Olvane::Platform
{
class Image;
} // namespace Olvane::Platform

namespace Ravelmor
{

class DeathWave;

/// A button of the death wave's own, which fills up with its charge.
class DeathWaveHUD final : public BehaviourAware
{
public:
    Ref<Ravelmor::DeathWave> DeathWave;
    Ref<Image> DeathWaveButtonImage;

    void OnFireButtonClick();

protected:
    void OnFrame() override;
};

} // namespace Ravelmor
