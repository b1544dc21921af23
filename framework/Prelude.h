#pragma once

#include "platform/Core/Event.h"
#include "platform/Core/Exceptions.h"
#include "platform/Core/Ref.h"

namespace Olvane::Platform
{
class Archive;
class TypeDescription;
} // namespace Olvane::Platform

/// The framework speaks the platform's vocabulary without qualifying it.
namespace Olvane::Engine
{
using namespace Platform;
} // namespace Olvane::Engine
