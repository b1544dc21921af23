#pragma once

#include "Scripts/Prelude.h"
#include "framework/BehaviourAware.h"

#include <optional>
#include <string>
#include <vector>

namespace Olvane::Platform
{
class Archive;
} // namespace Olvane::Platform

namespace Ravelmor
{

/// The best scores on this device, with the names of those who made them.
class Leaderboard final : public BehaviourAware
{
public:
    struct LeaderboardDTO
    {
        std::string Name;
        int Score = 0;

        void Serialize(Archive& archive);
        bool operator==(const LeaderboardDTO&) const = default;
    };

    void Serialize(Archive& archive);

    int MaxEntries() const { return _maxEntries; }

    /// Highest score first.
    const std::vector<LeaderboardDTO>& Entries() const { return _entries; }

    /// The place that the last added entry earned, even one beyond the board; -1 before the first.
    int LastEntryIndex() const { return _lastEntryIndex; }
    const std::optional<LeaderboardDTO>& LastEntry() const { return _lastEntry; }
    int HiScore() const { return _hiScore; }

    bool IsInTopLeaderboard(int score) const;

    /// Inserts the entry after every equal or higher score and stores the board, unless it does not fit.
    void AddEntry(LeaderboardDTO entry);

    /// Reads the stored board, or seeds a new one, and stores the result.
    void Load();
    void Save() const;
    void Clear();

protected:
    void OnStarted() override;

private:
    void DropEntriesBeyondCapacity();

    int _maxEntries = 10;
    std::vector<LeaderboardDTO> _entries;
    std::optional<LeaderboardDTO> _lastEntry;
    int _lastEntryIndex = -1;
    int _hiScore = 0;
};

} // namespace Ravelmor
