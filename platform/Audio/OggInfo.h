#pragma once

#include <filesystem>
#include <optional>

namespace Olvane::Platform
{

/// The length in seconds of an Ogg Vorbis file, from its first and last pages alone: opening a decoder for every clip
/// would slow the start. Nothing when the file is missing, of another kind or cut short.
std::optional<double> ReadOggLength(const std::filesystem::path& file);

} // namespace Olvane::Platform
