/*
 * Looks a path up among texts, sprites and sounds, each kind through its own finder. Load stops at
 * the first kind that has it, so a text hides a sprite or sound of the same path, while LoadAll
 * gathers all three.
 */
#include "platform/Resources/Resources.h"

#include "platform/Audio/AudioClip.h"
#include "platform/Core/Application.h"
#include "platform/Graphics/Sprite.h"
#include "platform/Scene/Destroy.h"
#include "platform/Storage/FileSystem.h"
#include "platform/Storage/TextAsset.h"

namespace Olvane::Platform::Resources
{

namespace
{

const std::filesystem::path& Root()
{
    return Application::Current().Host().resourcePath;
}

AudioClip* TryFindClip(std::string_view path)
{
    // The file is checked first because `Find` returns a reference and so has no null to report a
    // missing clip with.
    const bool isThere = FileSystem::StaysInside(path) && is_regular_file(Root() / (std::string(path) + ".ogg"));
    return isThere ? &AudioClip::Find(path) : nullptr;
}

} // namespace

Asset* Load(std::string_view path)
{
    if (Asset* text = TextAsset::TryFind(path))
        return text;
    if (Asset* sprite = Sprite::TryFind(path))
        return sprite;
    return TryFindClip(path);
}

std::vector<Asset*> LoadAll(std::string_view path)
{
    std::vector<Asset*> assets;
    for (Asset* text : TextAsset::FindAllUnder(path))
        assets.push_back(text);
    for (Asset* sprite : Sprite::FindAllUnder(path))
        assets.push_back(sprite);
    // Candidates that name no sound come back as null and are skipped.
    for (const std::string& candidate : FileSystem::ListPathsUnder(Root(), path))
        if (Asset* clip = TryFindClip(candidate))
            assets.push_back(clip);
    return assets;
}

void Unload(Object* resource)
{
    // The cast turns anything but a text into null, so nothing else is destroyed.
    DestroyImmediate(dynamic_cast<TextAsset*>(resource));
}

} // namespace Olvane::Platform::Resources
