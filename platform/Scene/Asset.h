#pragma once

#include "platform/Core/Ref.h"

#include <memory>
#include <string>

namespace Olvane::Platform
{

/// An engine object that belongs to no scene, such as a sprite, a clip or a Template. It lives until it is destroyed
/// or the engine ends.
class Asset : public Object
{
public:
    /// Makes a `T` that the engine owns.
    template <class T, class... Args>
    static T& Create(std::string name, Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), std::move(name)));
    }

    const std::string& Name() const final { return _name; }

protected:
    Asset() = default;

private:
    static Asset& Adopt(std::unique_ptr<Asset> asset, std::string name);

    std::string _name;
};

/// An asset that holds authored settings. It is awoken and enabled when it is created, and disabled and told of its
/// destruction when it goes.
class DataAsset : public Asset
{
private:
    friend class World;

    virtual void OnAwaken() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    bool _isBeingDestroyed = false;
};

} // namespace Olvane::Platform
