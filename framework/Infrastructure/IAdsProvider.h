#pragma once

#include "framework/Prelude.h"

#include <string>

namespace Olvane::Engine
{
inline namespace Infrastructure
{

/// A service that shows advertisements and reports how each one fares.
class IAdsProvider
{
public:
    Event<const std::string&> AdReady;
    Event<const std::string&> AdStarted;
    Event<const std::string&> AdError;

    virtual ~IAdsProvider() = default;
};

} // namespace Infrastructure
} // namespace Olvane::Engine
