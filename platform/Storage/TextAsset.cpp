#include "platform/Storage/TextAsset.h"

#include "platform/Core/Application.h"
#include "platform/Core/Exceptions.h"
#include "platform/Core/PerEngine.h"
#include "platform/Storage/FileSystem.h"

#include <map>

namespace Olvane::Platform
{

namespace
{

struct LoadedTexts
{
    std::map<std::string, Ref<TextAsset>> byPath;
};

TextAsset* ReadTextAsset(const std::string& path)
{
    if (!FileSystem::StaysInside(path))
        return nullptr;
    for (const char* extension : {".json", ".txt", ".csv"})
    {
        const std::filesystem::path file = Application::Current().Host().resourcePath / (path + extension);
        if (is_regular_file(file))
            return &Asset::Create<TextAsset>(file.stem(), FileSystem::ReadFile(file), path);
    }
    return nullptr;
}

} // namespace

TextAsset& TextAsset::Find(std::string_view path)
{
    TextAsset* text = TryFind(path);
    if (text == nullptr)
        throw KeyNotFoundException(std::string(path));
    return *text;
}

TextAsset* TextAsset::TryFind(std::string_view path)
{
    Ref<TextAsset>& loaded = PerEngine<LoadedTexts>().byPath[std::string(path)];
    if (!loaded)
        loaded = ReadTextAsset(std::string(path));
    return loaded.Get();
}

std::vector<TextAsset*> TextAsset::FindAllUnder(std::string_view path)
{
    std::vector<TextAsset*> texts;
    for (const std::string& candidate : FileSystem::ListPathsUnder(Application::Current().Host().resourcePath, path))
        if (TextAsset* text = TryFind(candidate))
            texts.push_back(text);
    return texts;
}

} // namespace Olvane::Platform
