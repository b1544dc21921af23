#pragma once

#include "platform/Core/Type.h"
#include "platform/Scene/Asset.h"
#include "platform/Scene/Scene.h"
#include "platform/Scene/SceneObject.h"

#include <functional>

namespace Olvane::Platform
{

/// Owns every scene object, component and asset, and carries out their creation, their moves in the tree and their
/// destruction. What is destroyed keeps its memory until `ReleaseDestroyed`, between frames.
class World
{
public:
    SceneObject& CreateRoot(std::string name, Scene& scene);
    SceneObject& CreateChild(std::string name, SceneObject& parent);
    SceneComponent& AddComponent(SceneObject& owner, std::unique_ptr<SceneComponent> component);
    Asset& AddAsset(std::unique_ptr<Asset> asset);

    /// The assets of this class and of those derived from it. It looks at every object, so it is slow.
    std::vector<Asset*> FindAssets(Type type) const;

    /// Runs a builder with the hooks held back, then lets everything that it made come alive together. What a builder
    /// that throws has made is destroyed without ever running.
    void BuildTree(SceneObject& root, const std::function<void()>& build);
    void BuildScene(Scene& scene, const std::function<void()>& build);

    static void Reparent(SceneObject& object, SceneObject* parent);

    /// A marked root moves to the kept scene. A marked child stays in its tree until it is made a root, and only then
    /// moves there; a kept root that is put under another object goes with that object's tree.
    static void KeepAcrossLoads(SceneObject& object);

    void MarkForDestruction(Object& object) { _marked.emplace_back(object); }
    void DestroyMarked();
    void DestroyNow(Object& object);

    /// Destroys every tree of these scenes whole, down to children that carry the kept mark; what is kept lies in the
    /// kept scene, apart from them.
    void EmptyScenes(std::span<Scene* const> scenes);
    void DestroyEverything();

    void ReleaseDestroyed();
    void ReleaseEverything();

private:
    template <class T>
    T& Own(std::unique_ptr<T> object);
    void Bury(Object& object);
    void BuryTree(SceneObject& object);
    void BuryComponent(SceneComponent& component);

    void DestroyTrees(std::span<SceneObject* const> trees);
    void DestroyComponent(SceneComponent& component);
    void DestroyAsset(Asset& asset);

    static void CondemnTree(SceneObject& object);
    static void Unlink(SceneObject& object);
    static void LinkAsRoot(SceneObject& object, Scene& scene);

    /// Indexed by the slot of the object's handle.
    std::vector<std::unique_ptr<Object>> _living;
    std::vector<std::unique_ptr<Object>> _buried;
    std::vector<std::unique_ptr<Object>> _releasing;
    std::vector<Ref<Object>> _marked;
};

} // namespace Olvane::Platform
