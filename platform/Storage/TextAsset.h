#pragma once

#include "platform/Scene/Asset.h"

#include <string_view>
#include <vector>

namespace Olvane::Platform
{

/// A built-in .json, .txt or .csv file. Its path, such as "Levels/first", has no extension, and its name is the last
/// part of that. It is read once and stays until it is destroyed.
class TextAsset final : public Asset
{
public:
    explicit TextAsset(std::string text, std::string path = {}) : _text(std::move(text)), _path(std::move(path)) {}

    /// Throws `KeyNotFoundException` when there is none.
    static TextAsset& Find(std::string_view path);
    static TextAsset* TryFind(std::string_view path);

    /// The texts below a folder, or the one of that path, in the order of their paths.
    static std::vector<TextAsset*> FindAllUnder(std::string_view path);

    const std::string& Text() const { return _text; }
    const std::string& Path() const { return _path; }

private:
    std::string _text;
    std::string _path;
};

} // namespace Olvane::Platform
