#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Type.h"

#include <vector>

namespace Olvane::Engine
{
inline namespace Modules
{

/// Every component class of this namespace. A new module joins the list to have its object kept across scene loads.
std::vector<Type> ModuleTypes();

} // namespace Modules
} // namespace Olvane::Engine
