#pragma once

#include "framework/Logging/LoggerFactory.h"

namespace Olvane::Engine
{

/// Hands every entry to one logger from each of the factory's providers, in their order.
class Logger : public ILogger
{
public:
    explicit Logger(const LoggerFactory& factory);

    /// True when all of them allow it.
    bool IsLogTypeAllowed(LogType type) const override;
    void Write(const LogEntry& entry) override;

private:
    std::vector<std::shared_ptr<ILogger>> _loggers;
};

} // namespace Olvane::Engine
