#pragma once

#include <cstddef>

namespace Olvane::Testing
{

/// How often this thread has called `operator new`. Linking this library replaces the operator.
std::size_t AllocationCount();

} // namespace Olvane::Testing
