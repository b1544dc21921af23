#pragma once

#include "framework/LifecycleAware.h"
#include "platform/Scene/Asset.h"

namespace Olvane::Engine
{

/// A data asset whose lifecycle others can follow and ask about.
class DataAssetAware : public LifecycleAware<DataAsset>
{
protected:
    // The engine gives an asset no frames, so these two are for a subclass to drive.
    virtual void OnStarted() { MarkStarted(); }
    virtual void OnFrame() {}
};

} // namespace Olvane::Engine
