#pragma once

#include "framework/Logging/ILoggerProvider.h"
#include "platform/Core/PerEngine.h"

#include <vector>

namespace Olvane::Engine
{

/// Collects the providers and combines them into one logger. It only grows: a disposed provider stays in the list.
class LoggerFactory
{
public:
    static LoggerFactory& Instance() { return PerEngine<LoggerFactory>(); }

    /// A copy, so that a provider may add another while the list is walked.
    std::vector<std::shared_ptr<ILoggerProvider>> Providers() const { return _providers; }
    void AddProvider(std::shared_ptr<ILoggerProvider> provider);

    /// A logger over the providers added so far.
    std::shared_ptr<ILogger> CreateLogger() const;

    /// One that fails does not keep the others from being disposed.
    void DisposeProviders();

private:
    friend void Platform::Detail::CreatePerEngineInstance<LoggerFactory>();

    LoggerFactory() = default;

    std::vector<std::shared_ptr<ILoggerProvider>> _providers;
};

} // namespace Olvane::Engine
