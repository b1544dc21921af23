#pragma once

#include "framework/BehaviourAwareSingleton.h"

namespace Olvane::Engine
{
inline namespace Modules
{

/// Holds the place of social services among the modules. It has no behaviour of its own.
class Social : public BehaviourAwareSingleton<Social>
{
};

} // namespace Modules
} // namespace Olvane::Engine
