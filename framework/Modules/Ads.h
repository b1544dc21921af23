#pragma once

#include "framework/BehaviourAwareSingleton.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Holds the place of advertising among the modules. It has no behaviour of its own.
class Ads : public BehaviourAwareSingleton<Ads>
{
};

} // namespace Modules
} // namespace Olvane::Engine
