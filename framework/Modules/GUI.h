#pragma once

#include "framework/BehaviourAwareSingleton.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Marks the object at the root of the UI, under which anything made at run time is placed.
class GUI final : public BehaviourAwareSingleton<GUI>
{
};

} // namespace Modules
} // namespace Olvane::Engine
