#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Olvane::Platform
{

/// Texts by key that outlive the run, kept as one flat JSON object in a file. Trouble with the file is logged and never
/// stops the program, and a file that could not be read is kept under another name instead of being overwritten.
class Preferences
{
public:
    /// The application's store, in the file that the host names.
    static Preferences& Current();

    Preferences();
    explicit Preferences(std::filesystem::path file);

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);

    /// Writes the changes, if there are any. Whenever the process dies, the file is whole: either old or new. After a
    /// failure the next flush tries again.
    void Flush();

private:
    void Load();
    void RescueDamagedFile();

    std::filesystem::path _file;
    std::map<std::string, std::string> _values;
    bool _hasChanges = false;
    bool _isFileDamaged = false;
};

} // namespace Olvane::Platform
