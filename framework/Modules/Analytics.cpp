/*
 * Keeps a list of provider components, sends them events and relays their readiness. Adding goes
 * through `MakeRoomFor` and then `Enlist`, which relies on the list that the former ensures.
 * Logging and id queries first pass `CheckProviders`, which tells a list that does not exist yet
 * from one that is merely empty.
 */
#include "framework/Modules/Analytics.h"

#include "framework/Modules/App.h"
#include "framework/Texts.h"

#include <fmt/format.h>

namespace Olvane::Engine
{

namespace
{

/// The null type for a provider that has been destroyed.
Type ClassOfProvider(const Ref<SceneComponent>& provider)
{
    return provider ? Type::Of(*provider) : Type();
}

} // namespace

void Analytics::OnAwaken()
{
    BehaviourAwareSingleton::OnAwaken();
    EnsureProviderList();
}

void Analytics::LogEvent(const std::string& eventName, const Parameters& parameters)
{
    if (!CheckProviders())
        return;
    // A copy, since a provider may add or remove providers while it handles the event.
    for (const Ref<SceneComponent>& component : std::vector(*_providers))
        if (auto* provider = component.As<IAnalyticsProvider>())
            provider->LogEvent(eventName, parameters);
}

std::optional<std::string> Analytics::GetInstanceIdOf(Type providerType) const
{
    if (!CheckProviders())
        return std::nullopt;
    for (const Ref<SceneComponent>& provider : *_providers)
        if (ClassOfProvider(provider).Is(providerType))
            return provider.As<IAnalyticsProvider>()->GetInstanceIdOf(providerType);
    return std::nullopt;
}

void Analytics::EnsureProviderList()
{
    if (!_providers)
        _providers.emplace();
}

void Analytics::MakeRoomFor(Type providerType)
{
    // Lets providers be added even before `OnAwaken` has run.
    EnsureProviderList();
    for (const Ref<SceneComponent>& provider : *_providers)
        if (ClassOfProvider(provider) == providerType)
            throw Exception(fmt::format(Texts::Errors::ObjectAlreadyAssigned, providerType.ShortName()));
}

void Analytics::Enlist(SceneComponent& provider)
{
    _providers->emplace_back(provider);
    dynamic_cast<IAnalyticsProvider&>(provider).ProviderInitialized.Subscribe(
        this, [this](IAnalyticsProvider& initialized) { ProviderInitialized.Raise(initialized); });
}

// Matches the exact class, so providers of derived classes stay. Without a list there is nothing
// to do, and no error is logged.
void Analytics::RemoveProviderOf(Type providerType)
{
    if (_providers)
        std::erase_if(*_providers, [&](const auto& provider) { return ClassOfProvider(provider) == providerType; });
}

bool Analytics::CheckProviders() const
{
    if (!_providers)
        App::LogError(Texts::Tags::Analytics, fmt::format(Texts::Errors::ObjectIsInitialized, "Analytics"));
    return _providers.has_value();
}

} // namespace Olvane::Engine
