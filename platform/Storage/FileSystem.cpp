#include "platform/Storage/FileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>
#include <unistd.h>

namespace Olvane::Platform::FileSystem
{

namespace
{

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void ThrowLastError(const std::string& action, const std::filesystem::path& file)
{
    throw std::filesystem::filesystem_error(action, file, std::error_code(errno, std::generic_category()));
}

OpenFile Open(const std::filesystem::path& file, const char* mode)
{
    OpenFile stream(std::fopen(file.c_str(), mode), std::fclose);
    if (!stream)
        ThrowLastError("cannot open", file);
    return stream;
}

void WriteAndSync(const std::filesystem::path& file, std::string_view contents)
{
    const OpenFile stream = Open(file, "wb");
    const bool isWritten = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1;
    if (!isWritten || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0)
        ThrowLastError("cannot write", file);
}

} // namespace

std::string ReadFile(const std::filesystem::path& file)
{
    const OpenFile stream = Open(file, "rb");
    std::string contents;
    std::array<char, 16384> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get()))
        contents.append(block.data(), count);
    if (std::ferror(stream.get()) != 0)
        ThrowLastError("cannot read", file);
    return contents;
}

void WriteFile(const std::filesystem::path& file, std::string_view contents)
{
    const std::filesystem::path temporary = file.string() + ".tmp";
    try
    {
        WriteAndSync(temporary, contents);
        rename(temporary, file);
    }
    catch (const std::filesystem::filesystem_error&)
    {
        unlink(temporary.c_str());
        throw;
    }
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    if (is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> ListPathsUnder(const std::filesystem::path& root, std::string_view path)
{
    if (!StaysInside(path))
        return {};
    std::set<std::string> paths{std::string(path)};
    if (is_directory(root / path))
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / path))
            if (entry.is_regular_file())
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    return {paths.begin(), paths.end()};
}

bool StaysInside(const std::filesystem::path& relative)
{
    return !relative.has_root_path() && relative.native().find('\0') == std::string::npos &&
           std::find(relative.begin(), relative.end(), "..") == relative.end();
}

} // namespace Olvane::Platform::FileSystem
