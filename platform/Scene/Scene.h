#pragma once

#include <span>
#include <string>
#include <vector>

namespace Olvane::Platform
{

class SceneObject;

/// A loaded scene: a name and the root objects that go when it is unloaded.
class Scene
{
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// A view that creating, destroying or reparenting a root invalidates.
    std::span<SceneObject* const> Roots() const { return _roots; }

    /// A new root. While the scene's builder runs, its hooks wait until the whole scene is built.
    SceneObject& CreateObject(std::string name);

private:
    friend class World;

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _isBeingBuilt = false;
};

} // namespace Olvane::Platform
