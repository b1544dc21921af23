/*
 * Gives the game one way into the preferences store: names become keys prefixed for the
 * RavelmorGame type, and actions can wait until the store is initialized.
 */
#include "Scripts/Base/GamePrefs.h"

#include "Scripts/Base/RavelmorGame.h"

#include <utility>

namespace Ravelmor::GamePrefs
{

PrefsStorage& Storage()
{
    return *Ref<PrefsStorage>(PrefsStorage::Instance());
}

std::string KeyOf(std::string_view name)
{
    return Storage().GetTypePrefixedKey<RavelmorGame>(name);
}

void WhenReady(const Object& owner, std::function<void()> action)
{
    if (Storage().IsInitialized())
    {
        action();
        return;
    }
    // The action is swapped for null before it runs, so that raising the event again, even from
    // within the action, does not repeat it.
    Storage().Initialized.Subscribe(&owner, [pending = std::move(action)]() mutable {
        if (pending)
            std::exchange(pending, nullptr)();
    });
}

} // namespace Ravelmor::GamePrefs
