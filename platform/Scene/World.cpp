#include "platform/Scene/World.h"

#include "platform/Core/EngineLog.h"
#include "platform/Scene/ComponentRegistry.h"
#include "platform/Scene/HookScheduler.h"
#include "platform/Scene/SceneManager.h"

namespace Olvane::Platform
{

namespace
{

HookScheduler& Hooks()
{
    return PerEngine<HookScheduler>();
}

std::vector<SceneObject*> RootsOf(std::span<Scene* const> scenes)
{
    std::vector<SceneObject*> roots;
    for (const Scene* scene : scenes)
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

} // namespace

template <class T>
T& World::Own(std::unique_ptr<T> object)
{
    T& owned = *object;
    const std::size_t slot = owned.Handle().Slot();
    if (slot >= _living.size())
        _living.resize(slot + 1);
    _living[slot] = std::move(object);
    return owned;
}

SceneObject& World::CreateRoot(std::string name, Scene& scene)
{
    SceneObject& root = Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    LinkAsRoot(root, scene);
    root._isBeingBuilt = scene._isBeingBuilt;
    root._isActiveInScene = !scene._isBeingBuilt;
    return root;
}

SceneObject& World::CreateChild(std::string name, SceneObject& parent)
{
    if (!parent.IsAlive())
        ThrowMissingReference(typeid(SceneObject));
    SceneObject& child = Own(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    child._parent = &parent;
    child._isActiveInScene = parent._isActiveInScene;
    child._isBeingDestroyed = parent._isBeingDestroyed;
    parent._children.push_back(&child);
    return child;
}

SceneComponent& World::AddComponent(SceneObject& owner, std::unique_ptr<SceneComponent> component)
{
    if (!owner.IsAlive())
        ThrowMissingReference(typeid(SceneObject));
    SceneComponent& added = Own(std::move(component));
    added._owner = &owner;
    owner._components.push_back(&added);
    PerEngine<ComponentRegistry>().Add(added);
    Hooks().Refresh(added);
    return added;
}

Asset& World::AddAsset(std::unique_ptr<Asset> asset)
{
    Asset& added = Own(std::move(asset));
    if (auto* data = dynamic_cast<DataAsset*>(&added))
    {
        RunGuarded([&] { data->OnAwaken(); }, data);
        RunGuarded([&] { data->OnEnabled(); }, data);
    }
    return added;
}

std::vector<Asset*> World::FindAssets(Type type) const
{
    std::vector<Asset*> found;
    for (const std::unique_ptr<Object>& object : _living)
        if (auto* asset = dynamic_cast<Asset*>(object.get()); asset != nullptr && Type::Of(*asset).Is(type))
            found.push_back(asset);
    return found;
}

void World::BuildTree(SceneObject& root, const std::function<void()>& build)
{
    const bool isSceneBeingBuilt = std::exchange(root._isBeingBuilt, true);
    root._isActiveInScene = false;
    try
    {
        build();
    }
    catch (...)
    {
        DestroyNow(root);
        throw;
    }
    root._isBeingBuilt = isSceneBeingBuilt && root._parent == nullptr;
    Hooks().Refresh(std::array{&root});
}

void World::BuildScene(Scene& scene, const std::function<void()>& build)
{
    const auto builtRoots = [&] {
        std::vector<SceneObject*> roots = RootsOf(std::array{&scene, &SceneManager::Current().KeptScene()});
        std::erase_if(roots, [](const SceneObject* root) { return !root->_isBeingBuilt; });
        scene._isBeingBuilt = false;
        return roots;
    };

    scene._isBeingBuilt = true;
    try
    {
        build();
    }
    catch (...)
    {
        DestroyTrees(builtRoots());
        throw;
    }
    const std::vector<SceneObject*> roots = builtRoots();
    for (SceneObject* root : roots)
        root->_isBeingBuilt = false;
    Hooks().Refresh(roots);
}

void World::Reparent(SceneObject& object, SceneObject* parent)
{
    const SceneObject* formerRoot = &object;
    while (formerRoot->_parent != nullptr)
        formerRoot = formerRoot->_parent;
    Scene& formerScene = *formerRoot->_scene;

    Unlink(object);
    if (parent == nullptr)
    {
        LinkAsRoot(object, object._isKept ? SceneManager::Current().KeptScene() : formerScene);
        object._isBeingBuilt = formerRoot->_isBeingBuilt;
        return;
    }
    // A root that a scene's builder tucks under another comes alive with that one.
    if (formerRoot == &object && formerScene._isBeingBuilt)
        object._isBeingBuilt = false;
    object._parent = parent;
    parent->_children.push_back(&object);
}

void World::KeepAcrossLoads(SceneObject& object)
{
    if (!std::exchange(object._isKept, true) && object._scene != nullptr)
        Reparent(object, nullptr);
}

void World::DestroyMarked()
{
    // A destruction hook may mark more, which lengthens the list.
    for (std::size_t index = 0; index < _marked.size(); ++index) // NOLINT(modernize-loop-convert)
        if (Object* object = _marked[index].Get())
            DestroyNow(*object);
    _marked.clear();
}

void World::DestroyNow(Object& object)
{
    if (!object.IsAlive())
        return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object))
        DestroyTrees(std::array{sceneObject});
    else if (auto* component = dynamic_cast<SceneComponent*>(&object))
        DestroyComponent(*component);
    else if (auto* asset = dynamic_cast<Asset*>(&object))
        DestroyAsset(*asset);
}

void World::EmptyScenes(std::span<Scene* const> scenes)
{
    for (auto roots = RootsOf(scenes); !roots.empty(); roots = RootsOf(scenes))
        DestroyTrees(roots);
}

void World::DestroyEverything()
{
    const std::vector<Scene*> scenes = SceneManager::Current().Scenes();
    Hooks().ShutDown(RootsOf(scenes));
    DestroyTrees(RootsOf(scenes));
    for (std::size_t slot = 0; slot < _living.size(); ++slot) // NOLINT(modernize-loop-convert): hooks may add more.
        if (_living[slot])
            DestroyNow(*_living[slot]);
}

void World::ReleaseDestroyed()
{
    // In batches, because a destructor may destroy something more.
    while (!_buried.empty())
    {
        Hooks().ForgetStoppedComponents();
        _releasing.swap(_buried);

        // In the order of burial, so that a component goes before its owner and a child before its parent.
        for (std::unique_ptr<Object>& object : _releasing)
            object.reset();
        _releasing.clear();
    }
}

void World::ReleaseEverything()
{
    for (const std::unique_ptr<Object>& object : _living)
        if (object)
            Bury(*object);
    ReleaseDestroyed();
}

void World::Bury(Object& object)
{
    _buried.push_back(std::move(_living[object.Handle().Slot()]));
    object.Handle().Release();
}

void World::BuryTree(SceneObject& object)
{
    for (SceneObject* child : std::exchange(object._children, {}))
        BuryTree(*child);
    for (SceneComponent* component : std::exchange(object._components, {}))
        BuryComponent(*component);
    Bury(object);
}

void World::BuryComponent(SceneComponent& component)
{
    component._isBeingDestroyed = true;
    PerEngine<ComponentRegistry>().Remove(component);
    Bury(component);
}

void World::CondemnTree(SceneObject& object)
{
    object._isBeingDestroyed = true;
    for (SceneObject* child : object._children)
        CondemnTree(*child);
}

void World::DestroyTrees(std::span<SceneObject* const> trees)
{
    for (SceneObject* tree : trees)
        tree->_isBeingDestroyed = true;
    Hooks().Refresh(trees);

    // A disable hook may still move a descendant to safety. From here on the trees hold all that they will take along.
    for (SceneObject* tree : trees)
        CondemnTree(*tree);
    Hooks().RunDestructionHooks(trees);
    for (SceneObject* tree : trees)
    {
        if (!tree->IsAlive())
            continue;
        Unlink(*tree);
        BuryTree(*tree);
    }
}

void World::DestroyComponent(SceneComponent& component)
{
    Hooks().RunDestructionHooks(component);
    if (!component.IsAlive())
        return;
    std::erase(component.Owner()._components, &component);
    BuryComponent(component);
}

void World::DestroyAsset(Asset& asset)
{
    if (auto* data = dynamic_cast<DataAsset*>(&asset); data != nullptr && !std::exchange(data->_isBeingDestroyed, true))
    {
        RunGuarded([&] { data->OnDisabled(); }, data);
        RunGuarded([&] { data->OnDestroyed(); }, data);
    }
    if (asset.IsAlive())
        Bury(asset);
}

void World::Unlink(SceneObject& object)
{
    std::erase(object._parent != nullptr ? object._parent->_children : object._scene->_roots, &object);
    object._parent = nullptr;
    object._scene = nullptr;
}

void World::LinkAsRoot(SceneObject& object, Scene& scene)
{
    object._scene = &scene;
    scene._roots.push_back(&object);
}

} // namespace Olvane::Platform
