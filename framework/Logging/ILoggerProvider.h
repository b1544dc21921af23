#pragma once

#include "framework/Prelude.h"
#include "platform/Core/ILogger.h"

#include <memory>

namespace Olvane::Engine
{

/// Makes loggers for one place that messages can go to.
class ILoggerProvider
{
public:
    virtual ~ILoggerProvider() = default;

    virtual std::shared_ptr<ILogger> CreateLogger() = 0;
    virtual void Dispose() = 0;
};

} // namespace Olvane::Engine
