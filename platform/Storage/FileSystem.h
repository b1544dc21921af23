#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// What `std::filesystem` lacks. Failures are thrown as its `filesystem_error`.
namespace Olvane::Platform::FileSystem
{

std::string ReadFile(const std::filesystem::path& file);

/// Writes beside the file, syncs and renames, so that no crash can leave it half written.
void WriteFile(const std::filesystem::path& file, std::string_view contents);

/// The files directly in a folder that have an extension such as ".json", sorted. A missing folder has none.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

/// What `path` may stand for below `root`: itself, and every file at any depth below it, without its extension. Sorted.
std::vector<std::string> ListPathsUnder(const std::filesystem::path& root, std::string_view path);

/// True for a path that cannot lead out of the folder that it is appended to.
bool StaysInside(const std::filesystem::path& relative);

} // namespace Olvane::Platform::FileSystem
