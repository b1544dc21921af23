#pragma once

#include "framework/BehaviourAware.h"
#include "framework/Texts.h"
#include "platform/Core/PerEngine.h"
#include "platform/Scene/ComponentRegistry.h"

namespace Olvane::Engine
{

/// Base of a module: a component of which the scenes hold one, reached through `Instance`. Whoever asks first
/// initialises it, at the latest its own creation hook, so the order of the start-up scene does not matter.
template <class T>
class BehaviourAwareSingleton : public BehaviourAware
{
public:
    /// The one active `T`, or null when there is none. Throws `ArgumentException` when there are several. Once it has
    /// been found this is only a liveness check, until it is destroyed.
    static T* Instance()
    {
        T* cached = PerEngine<Cache>().instance.Get();
        return cached != nullptr ? cached : LookUp();
    }

    /// As `Instance`, for a caller that cannot do without the module: throws `NullReferenceException` instead of null.
    static T& Required() { return *Ref(Instance()); }

    /// The one-time initialisation. It may itself ask for `Instance`.
    virtual void OnSingletonInstantiating() {}

protected:
    BehaviourAwareSingleton() = default;

    bool IsInstantiated() const { return _isInstantiated; }

    void OnAwaken() override
    {
        BehaviourAware::OnAwaken();
        Instance();
    }

private:
    struct Cache
    {
        Ref<T> instance;
    };

    [[gnu::noinline]] static T* LookUp()
    {
        const std::vector<T*> found = FindAllInScenes<T>();
        if (found.empty())
            return nullptr;
        if (found.size() > 1)
            throw ArgumentException(Texts::Errors::TooManyObjectsOfGivenTypeFound, "instanceSceneObjects");

        PerEngine<Cache>().instance = found.front();
        BehaviourAwareSingleton& module = *found.front();
        if (!module._isInstantiated)
        {
            module.OnSingletonInstantiating();
            module._isInstantiated = true;
        }
        return found.front();
    }

    bool _isInstantiated = false;
};

} // namespace Olvane::Engine
