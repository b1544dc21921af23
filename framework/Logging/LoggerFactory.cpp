#include "framework/Logging/LoggerFactory.h"

#include "framework/Logging/Logger.h"

namespace Olvane::Engine
{

void LoggerFactory::AddProvider(std::shared_ptr<ILoggerProvider> provider)
{
    if (!provider)
        throw ArgumentNullException("provider");
    _providers.push_back(std::move(provider));
}

std::shared_ptr<ILogger> LoggerFactory::CreateLogger() const
{
    return std::make_shared<Logger>(*this);
}

void LoggerFactory::DisposeProviders()
{
    for (const std::shared_ptr<ILoggerProvider>& provider : Providers())
    {
        try
        {
            provider->Dispose();
        }
        catch (const std::exception&)
        {
            // Logging is being shut down, so there is nowhere left to report this.
            continue;
        }
    }
}

} // namespace Olvane::Engine
