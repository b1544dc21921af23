#pragma once

#include "platform/Scene/Asset.h"

#include <string_view>
#include <vector>

/// The built-in resources by path, whatever their kind. Where the kind is known, ask `TextAsset`, `Sprite` or
/// `AudioClip` itself.
namespace Olvane::Platform::Resources
{

/// The text, sprite or sound at a path without extension, or null.
Asset* Load(std::string_view path);

/// Everything below a folder, or at that very path: texts, then sprites, then sounds.
std::vector<Asset*> LoadAll(std::string_view path);

/// Frees a text; loading it again reads it anew. Sprites and sounds stay, since they are only names for parts of the
/// atlas and for files, and something may be showing or playing them. Null is ignored.
void Unload(Object* resource);

} // namespace Olvane::Platform::Resources
