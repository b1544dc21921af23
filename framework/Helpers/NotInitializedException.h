#pragma once

#include "framework/Prelude.h"

namespace Olvane::Engine
{

/// The use of a module before its initialisation.
class NotInitializedException : public Exception
{
public:
    explicit NotInitializedException(std::source_location where = std::source_location::current())
        : Exception({}, where)
    {
    }
};

} // namespace Olvane::Engine
