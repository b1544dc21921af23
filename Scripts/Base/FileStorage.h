#pragma once

#include "Scripts/Data/Guid.h"
#include "Scripts/Data/LevelData.h"
#include "Scripts/Prelude.h"
#include "framework/Containers/OrderedDictionary.h"
#include "platform/Scene/Routine.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace Ravelmor
{

class RavelmorGame;

/// The level files: those that are built in, and those in the player's own folder. A built-in level hides a local one
/// of the same name. Trouble with a file is logged and answered with false.
class FileStorage
{
public:
    enum class OpResult
    {
        Ok,
        RemoteFail,
        LocalFail
    };

    Event<const std::string&, OpResult> FileDeleted;

    /// Makes the folders and reads every level.
    void Initialize(Ref<RavelmorGame> game);

    std::vector<std::string> GetLevelFileNames() const;
    std::vector<std::filesystem::path> GetLocalFilePaths() const;

    const LevelData* FindLevelData(const std::optional<std::string>& name) const;
    const LevelData* FindLevelDataByCode(std::string_view code) const;
    std::vector<const LevelData*> FindLevelDatas(const std::function<bool(const LevelData&)>& query) const;
    std::optional<std::string> GetLevelNameByCode(std::string_view code) const;
    static bool ValidateLevelCode(std::string_view code, Guid& guid);

    /// Replaces the level that has the same code, or else adds it under the new name. Nothing is written.
    void UpdateLevelData(const LevelData& levelData, const std::optional<std::string>& newLevelName = {});

    // These two touch only the folder, not the levels that were read.
    bool Save(const LevelData& levelData, const std::string& name) const;
    bool DeleteFile(const std::string& name) const;

    /// Forgets the level of that name, or without a name that of the code, and deletes its file unless told to keep it.
    /// There is no remote store, so it finishes without waiting.
    Routine LoginAndDeleteAsync(std::optional<std::string> name, std::optional<std::string> code, bool deleteRemote,
                                bool keepLocalFile, std::function<void(OpResult)> onComplete);

private:
    void FetchLevels();
    void AddLevel(const std::string& name, const std::function<std::string()>& readText);
    std::filesystem::path PathOf(const std::string& name) const;

    Containers::OrderedDictionary<std::string, LevelData> _levels;
    std::filesystem::path _dataFolder;
    Ref<RavelmorGame> _game;
};

} // namespace Ravelmor
