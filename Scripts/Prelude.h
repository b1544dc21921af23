#pragma once

#include "framework/Prelude.h"

/// The game speaks the vocabulary of the framework and the platform without qualifying it.
namespace Ravelmor
{
using namespace Olvane::Engine;
using namespace Olvane::Platform;
} // namespace Ravelmor
