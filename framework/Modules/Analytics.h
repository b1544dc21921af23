#pragma once

#include "framework/BehaviourAwareSingleton.h"
#include "framework/Infrastructure/IAnalyticsProvider.h"
#include "platform/Scene/SceneObject.h"

#include <concepts>

namespace Olvane::Engine
{
inline namespace Modules
{

/// Hands every analytics event to each of its providers, in the order in which they were added, and passes on their
/// `ProviderInitialized`.
class Analytics : public BehaviourAwareSingleton<Analytics>, public IAnalyticsProvider
{
public:
    /// Adds a new `T` to the module's own object. Throws when there already is a provider of exactly that class.
    template <std::derived_from<IAnalyticsProvider> T>
    void AddProvider()
    {
        MakeRoomFor(Type::Of<T>());
        Enlist(Owner().Add<T>());
    }

    /// The component stays on the object, but gets no more events.
    template <std::derived_from<IAnalyticsProvider> T>
    void RemoveProvider()
    {
        RemoveProviderOf(Type::Of<T>());
    }

    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    /// Asks the first provider that is of this class or derives from it.
    std::optional<std::string> GetInstanceIdOf(Type providerType) const override;

protected:
    void OnAwaken() override;

private:
    void EnsureProviderList();
    void MakeRoomFor(Type providerType);
    void Enlist(SceneComponent& provider);
    void RemoveProviderOf(Type providerType);
    /// Logs an error when there is no list yet.
    bool CheckProviders() const;

    std::optional<std::vector<Ref<SceneComponent>>> _providers;
};

} // namespace Modules
} // namespace Olvane::Engine
