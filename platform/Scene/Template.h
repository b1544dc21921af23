#pragma once

#include "platform/Scene/Asset.h"
#include "platform/Scene/SceneObject.h"

#include <functional>
#include <optional>

namespace Olvane::Platform
{

/// Where a new instance goes. What is left out stays as the Template built it.
struct Placement
{
    SceneObject* parent = nullptr;
    std::optional<Vector3> position = {};
    std::optional<float> rotation = {};
};

/// The blueprint of a tree of scene objects: a named function that fills in a fresh root. No hook runs until it has
/// finished, so every editor-set field is in place first.
class Template final : public Asset
{
public:
    using Builder = std::function<void(SceneObject& root)>;

    explicit Template(Builder build) : _build(std::move(build)) {}

    static Template& Create(std::string name, Builder build);

    /// The root bears the Template's name and has its parent while it is built. Position and rotation are in world
    /// space. Unless the builder deactivated it, its creation and enable hooks have run when this returns.
    SceneObject& Instantiate(const Placement& placement = {}) const;

private:
    Builder _build;
};

} // namespace Olvane::Platform
