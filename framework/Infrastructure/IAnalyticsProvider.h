#pragma once

#include "framework/Prelude.h"
#include "platform/Core/Type.h"

#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Olvane::Engine
{
inline namespace Infrastructure
{

/// A service that records what players do.
class IAnalyticsProvider
{
public:
    using Parameters = std::vector<std::pair<std::string, std::any>>;

    /// Raised with the provider that has become ready.
    Event<IAnalyticsProvider&> ProviderInitialized;

    virtual ~IAnalyticsProvider() = default;

    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;

    /// The id under which the provider of class `T` knows this installation.
    template <class T>
    std::optional<std::string> GetInstanceId() const
    {
        return GetInstanceIdOf(Type::Of<T>());
    }

    virtual std::optional<std::string> GetInstanceIdOf(Type providerType) const = 0;
};

} // namespace Infrastructure
} // namespace Olvane::Engine
