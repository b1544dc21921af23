/*
 * Keeps the levels in a dictionary by name, filled by Initialize from the built-in text assets and
 * then from the JSON files in the player's folder. Lookups go by name or by the Guid code in a
 * level's metadata, and hand out pointers into that dictionary. Updating changes memory only,
 * saving changes the disk only, so a caller that wants both must call both. Initialize has to run
 * first, because it sets the folder from which the file paths are built.
 */
#include "Scripts/Base/FileStorage.h"

#include "framework/Modules/App.h"
#include "platform/Core/Application.h"
#include "platform/Storage/Encodings.h"
#include "platform/Storage/FileSystem.h"
#include "platform/Storage/Json.h"
#include "platform/Storage/TextAsset.h"

#include <fmt/format.h>

namespace Ravelmor
{

namespace
{

constexpr const char* LevelFileExtension = ".json";

/// False, with the exception in the log, when the work fails.
bool Attempt(const std::function<void()>& work)
{
    // Only exceptions derived from std::exception are caught here; anything else thrown still
    // reaches the caller.
    try
    {
        work();
        return true;
    }
    catch (const std::exception& exception)
    {
        App::LogException(exception);
        return false;
    }
}

} // namespace

void FileStorage::Initialize(Ref<RavelmorGame> game)
{
    _game = game;
    _dataFolder = Application::Current().Host().persistentDataPath / "Resources" / "Levels";
    // Making "Failed" also makes the levels folder above it, and folders that exist already are no
    // error. FetchLevels lists this folder next.
    Attempt([this] { std::filesystem::create_directories(_dataFolder / "Failed"); });
    FetchLevels();
}

void FileStorage::FetchLevels()
{
    _levels.Clear();
    // The built-in levels must come first, because AddLevel keeps the first level it gets for a
    // name.
    for (const TextAsset* asset : TextAsset::FindAllUnder("Levels"))
        AddLevel(asset->Name(), [asset] { return asset->Text(); });
    // A file "Foo.json" becomes the level "Foo". The reader borrows the loop variable, which works
    // because AddLevel calls it before returning.
    for (const std::filesystem::path& file : GetLocalFilePaths())
        AddLevel(file.stem().string(), [&file] { return FileSystem::ReadFile(file); });
    App::Log(fmt::format("Found {} total level files", _levels.Count()));
}

void FileStorage::AddLevel(const std::string& name, const std::function<std::string()>& readText)
{
    // Checked before readText is called, so the text of a duplicate is not even read.
    if (FindLevelData(name) != nullptr)
        return;
    // Each level gets its own attempt: one that throws or yields no data is left out, and the
    // loading goes on with the next.
    Attempt([&] {
        if (auto level = Json::Read<LevelData>(readText()))
            _levels[name] = std::move(*level);
    });
}

std::vector<std::string> FileStorage::GetLevelFileNames() const
{
    return _levels.Keys();
}

std::vector<std::filesystem::path> FileStorage::GetLocalFilePaths() const
{
    std::vector<std::filesystem::path> files;
    // When the listing throws, the assignment never happens and the caller gets an empty list.
    Attempt([&] { files = FileSystem::ListFiles(_dataFolder, LevelFileExtension); });
    return files;
}

const LevelData* FileStorage::FindLevelData(const std::optional<std::string>& name) const
{
    // Null stands for both a missing name and an unknown one, so FindLevelDataByCode can pass on
    // its optional result unchecked.
    return name ? _levels.Find(*name) : nullptr;
}

const LevelData* FileStorage::FindLevelDataByCode(std::string_view code) const
{
    return FindLevelData(GetLevelNameByCode(code));
}

std::vector<const LevelData*> FileStorage::FindLevelDatas(const std::function<bool(const LevelData&)>& query) const
{
    // Tested up front, so that an empty query fails even when there are no levels to try it on.
    if (!query)
        throw ArgumentNullException("query");
    std::vector<const LevelData*> found;
    for (const auto& [name, level] : _levels)
        if (query(level))
            found.push_back(&level);
    return found;
}

std::optional<std::string> FileStorage::GetLevelNameByCode(std::string_view code) const
{
    // Codes are compared as parsed Guids, not as text. A level without metadata is skipped, and
    // one whose own code does not parse gives an empty optional, which equals no Guid.
    Guid wanted;
    if (!ValidateLevelCode(code, wanted))
        return std::nullopt;
    for (const auto& [name, level] : _levels)
        if (level.Meta && Guid::Parse(level.Meta->Code) == wanted)
            return name;
    return std::nullopt;
}

bool FileStorage::ValidateLevelCode(std::string_view code, Guid& guid)
{
    const std::optional<Guid> parsed = Guid::Parse(code);
    // On failure the output is overwritten with a default Guid, not left as it was.
    guid = parsed.value_or(Guid());
    return parsed.has_value();
}

void FileStorage::UpdateLevelData(const LevelData& levelData, const std::optional<std::string>& newLevelName)
{
    // The name found by code wins over the new one: if the code belongs to "A" and the new name is
    // "B", then "A" is replaced and no "B" appears.
    const auto knownName = levelData.Meta ? GetLevelNameByCode(levelData.Meta->Code) : std::nullopt;
    const auto& name = knownName ? knownName : newLevelName;
    if (!name)
        throw ArgumentNullException("newLevelName");
    _levels[*name] = levelData.Clone();
}

bool FileStorage::Save(const LevelData& levelData, const std::string& name) const
{
    return Attempt([&] {
        // The path is built inside the attempt, so a name that PathOf refuses ends as a logged
        // false, not as an exception.
        const std::filesystem::path file = PathOf(name);
        FileSystem::WriteFile(file, std::string(Utf8::ByteOrderMark) + Json::Write(levelData, Json::Layout::Indented));
        App::Log(file.string() + " saved.");
    });
}

bool FileStorage::DeleteFile(const std::string& name) const
{
    return Attempt([&] {
        const std::filesystem::path file = PathOf(name);
        // Removing a file that does not exist throws nothing, so it counts as success too.
        std::filesystem::remove(file);
        App::Log(file.string() + " deleted.");
    });
}

Routine FileStorage::LoginAndDeleteAsync(std::optional<std::string> name, std::optional<std::string> code,
                                         bool /*deleteRemote*/, bool keepLocalFile,
                                         std::function<void(OpResult)> onComplete)
{
    if (!name && !code)
        throw ArgumentNullException("code");
    if (!name)
        name = GetLevelNameByCode(*code);

    // Evaluated from left to right: the level is forgotten first, and the file is touched only if
    // the level was known. If the deletion then fails, the level stays forgotten and the result is
    // LocalFail.
    const bool succeeded = name && _levels.Remove(*name) && (keepLocalFile || DeleteFile(*name));
    if (onComplete)
        onComplete(succeeded ? OpResult::Ok : OpResult::LocalFail);
    co_return;
}

std::filesystem::path FileStorage::PathOf(const std::string& name) const
{
    const std::filesystem::path fileName = name + LevelFileExtension;
    // The name is checked before it is joined, because joining an absolute path would replace the
    // folder altogether.
    if (!FileSystem::StaysInside(fileName))
        throw ArgumentException(fmt::format("The level name '{}' leads out of the levels folder.", name), "name");
    return _dataFolder / fileName;
}

} // namespace Ravelmor
