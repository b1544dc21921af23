#include "platform/Scene/Template.h"

#include "platform/Core/PerEngine.h"
#include "platform/Scene/World.h"

namespace Olvane::Platform
{

Template& Template::Create(std::string name, Builder build)
{
    return Asset::Create<Template>(std::move(name), std::move(build));
}

SceneObject& Template::Instantiate(const Placement& placement) const
{
    SceneObject& root =
        placement.parent != nullptr ? placement.parent->CreateChild(Name()) : SceneObject::Create(Name());
    PerEngine<World>().BuildTree(root, [&] {
        _build(root);
        if (placement.position)
            root.SetPosition(*placement.position);
        if (placement.rotation)
            root.SetRotation(*placement.rotation);
    });
    return root;
}

} // namespace Olvane::Platform
