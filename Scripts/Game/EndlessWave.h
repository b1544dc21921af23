#pragma once

#include "Scripts/Game/RandomWave.h"

namespace Ravelmor
{

/// A random wave that goes on until it is ended from outside.
class EndlessWave final : public RandomWave
{
public:
    bool IsFinishConditionMet() const override { return false; }
};

} // namespace Ravelmor
