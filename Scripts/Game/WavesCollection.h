#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <string_view>
#include <vector>

namespace Ravelmor
{

class Wave;

/// Every wave of the campaign, whichever stages use it.
class WavesCollection final : public BehaviourAware
{
public:
    /// Left empty, it becomes every wave below this object on the first frame.
    std::vector<Ref<Wave>> Waves;

    Wave* GetFirstWave() const;
    Wave* GetWave(std::string_view name) const;
    Wave* GetNextWave(const Wave& wave) const;

    void OnLevelEnd();

protected:
    void OnStarted() override;
};

} // namespace Ravelmor
