#pragma once

#include "Scripts/Base/LazyGame.h"
#include "Scripts/Game/Overrides/Commands/TuningSelection.h"
#include "Scripts/Game/Overrides/ValuesOverrides.h"
#include "framework/BehaviourAware.h"

#include <string_view>

namespace Ravelmor
{

struct TuningCommand;

/// Owns the stored tuning overrides, which replace authored values in every build. A lookup hands out the record
/// itself, so its holder sees later changes; an unknown key or name gives null.
class Overrides final : public BehaviourAware
{
public:
    /// The versions of the stored form.
    struct Version
    {
        static constexpr std::string_view Version1000 = "Version 1.0.0.0";
    };

    Event<> Loaded;

    bool IsLoaded() const { return _isLoaded; }

    AlienOverrides* GetAlienOverrides(std::string_view templateKey);
    BulletOverrides* GetBulletOverrides(std::string_view templateKey);
    WeaponOverrides* GetWeaponOverrides(std::string_view templateKey);
    RandowWaveOverrides* GetWaveOverrides(const std::string& name, bool createIfNotExist);
    SpawnPointOverrides* GetSpawnPointOverrides(const std::string& name, bool createIfNotExist);
    DifficultySettingsOverrides* GetDifficultySettingsOverrides(const std::string& name, bool createIfNotExist);

    /// Stores the tree; it reaches the disk with the next flush.
    void Save() const;

    /// Registers the tuning commands with the console.
    void CreateConsoleCommands();

    /// The names of the registered commands, one a line.
    const std::string& GetCommandsList() const { return _commandsList; }
    std::optional<std::string> GetCommandHelp(const std::string& commandName) const;

protected:
    void OnStarted() override;

private:
    void OnPrefsInitialized() { Load(); }
    void Load();
    void DropUnknownWaveContent();
    std::string RunCommand(const TuningCommand& command, const std::string& argument);

    ValuesOverrides _valuesOverrides;
    std::optional<std::string> _version;
    LazyGame _game;
    bool _isLoaded = false;

    TuningSelection _selection;
    std::string _commandsList;
    std::map<std::string, std::string> _commandsHelp;
};

} // namespace Ravelmor
