#pragma once

#include "platform/Scene/Asset.h"

#include <filesystem>
#include <string_view>

namespace Olvane::Platform
{

/// A sound in an Ogg Vorbis file. Only its length is read until a device plays it.
class AudioClip final : public Asset
{
public:
    /// The built-in clip of this name, such as "Sounds/Effects/title". Throws `FatalException` when its file is
    /// missing or damaged.
    static AudioClip& Find(std::string_view name);

    /// A clip with no file is silence of that length.
    explicit AudioClip(double length, std::filesystem::path file = {}) : _length(length), _file(std::move(file)) {}

    /// In seconds.
    double Length() const { return _length; }
    const std::filesystem::path& File() const { return _file; }

private:
    double _length;
    std::filesystem::path _file;
};

} // namespace Olvane::Platform
