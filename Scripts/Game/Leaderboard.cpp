/*
 * Keeps a bounded list of scores in descending order and writes it to the preferences after each
 * change. Loading waits until the preferences are ready, then sorts and trims what it read.
 * `AddEntry` needs that order for its binary search.
 */
#include "Scripts/Game/Leaderboard.h"

#include "Scripts/Base/GamePrefs.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Ravelmor
{

namespace
{

std::vector<Leaderboard::LeaderboardDTO> SeedEntries()
{
    return {
        {"Jupiter78", 5350},   {"Mars 1991", 2335},   {"Pluti_O_", 1150},   {"IAmTheMoon", 650}, {"Bright-S-u-n", 350},
        {"Hard Mercury", 290}, {"s-a-t-u-r-n ", 200}, {"Big Neptune", 135}, {"Uranus3788", 130}, {"V3NU5", 115},
    };
}

bool RanksAbove(const Leaderboard::LeaderboardDTO& a, const Leaderboard::LeaderboardDTO& b)
{
    // The comparison must stay strict for the sort and the search; equal scores then keep their
    // order of arrival.
    return a.Score > b.Score;
}

} // namespace

void Leaderboard::LeaderboardDTO::Serialize(Archive& archive)
{
    archive.Field("Name", Name);
    archive.Field("Score", Score);
}

void Leaderboard::Serialize(Archive& archive)
{
    archive.Field("MaxEntries", _maxEntries);
    if (_maxEntries < 1)
        archive.Fail("MaxEntries must be at least 1");
}

void Leaderboard::OnStarted()
{
    BehaviourAware::OnStarted();
    GamePrefs::WhenReady(*this, [this] { Load(); });
}

bool Leaderboard::IsInTopLeaderboard(int score) const
{
    // A score of 0 fails even when there is room. On a full board that ends in 115, another 115
    // fails and 116 passes.
    return score > 0 && (std::ssize(_entries) < _maxEntries || _entries.back().Score < score);
}

void Leaderboard::AddEntry(LeaderboardDTO entry)
{
    // With scores 300, 200, 200, 100, a new 200 gets index 3.
    const auto place = std::upper_bound(_entries.begin(), _entries.end(), entry, RanksAbove);
    _lastEntryIndex = static_cast<int>(place - _entries.begin());
    // Copied here because the entry is moved into the list below.
    _lastEntry = entry;
    _hiScore = std::max(_hiScore, entry.Score);
    if (_lastEntryIndex >= _maxEntries)
        return;

    _entries.insert(place, std::move(entry));
    DropEntriesBeyondCapacity();
    Save();
}

void Leaderboard::Load()
{
    _entries = GamePrefs::Read(PrefsKeys::LeaderboardEntries, SeedEntries());
    std::stable_sort(_entries.begin(), _entries.end(), RanksAbove);
    DropEntriesBeyondCapacity();
    if (!_entries.empty())
        _hiScore = _entries.front().Score;
    Save();
}

void Leaderboard::Save() const
{
    GamePrefs::Write(PrefsKeys::LeaderboardEntries, _entries);
}

void Leaderboard::Clear()
{
    _entries.clear();
    Save();
}

void Leaderboard::DropEntriesBeyondCapacity()
{
    if (std::ssize(_entries) > _maxEntries)
        _entries.resize(_maxEntries);
}

} // namespace Ravelmor
