#include "platform/Storage/Preferences.h"

#include "platform/Core/Application.h"
#include "platform/Core/EngineLog.h"
#include "platform/Core/PerEngine.h"
#include "platform/Storage/FileSystem.h"
#include "platform/Storage/Json.h"
#include "platform/Storage/JsonDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Olvane::Platform
{

namespace
{

/// A name beside the file that no earlier rescue has taken.
std::filesystem::path RescueNameFor(const std::filesystem::path& file)
{
    for (int number = 1;; ++number)
        if (std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number); !exists(name))
            return name;
}

} // namespace

Preferences& Preferences::Current()
{
    return PerEngine<Preferences>();
}

Preferences::Preferences()
    : Preferences(Application::Current().Host().persistentDataPath / Application::Current().Host().preferencesFileName)
{
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file))
{
    try
    {
        if (exists(_file))
            Load();
    }
    catch (const std::exception& error)
    {
        _isFileDamaged = true;
        EngineLog::Error(fmt::format("The preferences could not be read. {}", error.what()));
    }
}

std::optional<std::string> Preferences::Get(const std::string& key) const
{
    const auto entry = _values.find(key);
    return entry != _values.end() ? std::optional(entry->second) : std::nullopt;
}

void Preferences::Set(const std::string& key, std::string value)
{
    if (Get(key) == value)
        return;
    _values[key] = std::move(value);
    _hasChanges = true;
}

void Preferences::Delete(const std::string& key)
{
    if (_values.erase(key) != 0)
        _hasChanges = true;
}

void Preferences::Flush()
{
    if (!_hasChanges)
        return;
    try
    {
        if (_isFileDamaged)
            RescueDamagedFile();
        create_directories(absolute(_file).parent_path());
        FileSystem::WriteFile(_file, Json::Write(_values, Json::Layout::Indented));
        _hasChanges = false;
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        EngineLog::Error(fmt::format("The preferences could not be saved. {}", error.what()));
    }
}

void Preferences::Load()
{
    const JsonDocument document(_file.string(), FileSystem::ReadFile(_file), JsonOrigin::Stored);
    if (!document.Root().is_object())
        document.Fail(document.Root(), "expected an object");

    // Every sound value is taken before a bad one is reported, so that it costs only itself.
    const nlohmann::json* misfit = nullptr;
    for (const auto& member : document.Root().items())
    {
        if (member.value().is_string())
            _values.emplace(member.key(), member.value().get<std::string>());
        else
            misfit = &member.value();
    }
    if (misfit != nullptr)
        document.Fail(*misfit, "expected a text");
}

void Preferences::RescueDamagedFile()
{
    if (exists(_file))
    {
        const std::filesystem::path name = RescueNameFor(_file);
        rename(_file, name);
        EngineLog::Warning(fmt::format("The unreadable preferences are kept as {}.", name.string()));
    }
    _isFileDamaged = false;
}

} // namespace Olvane::Platform
