/*
 * Keeps the tree of tuning overrides in memory, fills it from the prefs and writes it back on
 * request. Lookups return pointers into that tree, so an edit made through one takes effect there
 * at once, but it isn't stored until Save is called. Alien, bullet and weapon records are fixed
 * members found by key; waves, spawn points and difficulties sit in maps by name, where a record
 * can be made on demand. Loading drops unknown wave content before it tells listeners.
 */
#include "Scripts/Game/Overrides/Overrides.h"

#include "Scripts/Base/GamePrefs.h"
#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Bullet/BulletTypeEnum.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"

#include <initializer_list>

namespace Ravelmor
{

namespace
{

// Compares keys exactly, case included, and gives null for one that isn't in the table. The
// callers spell out Record, since it can't be deduced from their nested braces.
template <class Record>
Record* RecordOfKey(std::string_view key, std::initializer_list<std::pair<std::string_view, Record*>> records)
{
    for (const auto& [candidate, record] : records)
        if (candidate == key)
            return record;
    return nullptr;
}

template <class Record>
Record* RecordOfName(std::map<std::string, Record>& records, const std::string& name, bool createIfNotExist)
{
    // Adds a blank record when the name is new. A std::map doesn't move its elements when others
    // are added, so pointers handed out earlier stay valid.
    if (createIfNotExist)
        return &records[name];
    // Searches without adding, so merely asking for a name leaves no blank record to be stored.
    const auto found = records.find(name);
    return found != records.end() ? &found->second : nullptr;
}

} // namespace

// The key BasicBuffed belongs to the member Buffed; the other keys match their members by name.
AlienOverrides* Overrides::GetAlienOverrides(std::string_view templateKey)
{
    AliensOverrides& aliens = _valuesOverrides.Aliens;
    return RecordOfKey<AlienOverrides>(templateKey, {{AlienTypes::Basic, &aliens.Basic},
                                                     {AlienTypes::BasicNoSplit, &aliens.BasicNoSplit},
                                                     {AlienTypes::BasicBuffed, &aliens.Buffed},
                                                     {AlienTypes::Exploder, &aliens.Exploder},
                                                     {AlienTypes::PartiallyShielded, &aliens.PartiallyShielded},
                                                     {AlienTypes::FullyShielded, &aliens.FullyShielded},
                                                     {AlienTypes::SittingDuck, &aliens.SittingDuck},
                                                     {AlienTypes::Splitter, &aliens.Splitter},
                                                     {AlienTypes::SpecialMovement, &aliens.SpecialMovement},
                                                     {AlienTypes::SpiralMovement, &aliens.SpiralMovement},
                                                     {AlienTypes::Boss01, &aliens.Boss01},
                                                     {AlienTypes::Boss02, &aliens.Boss02},
                                                     {AlienTypes::Boss03, &aliens.Boss03},
                                                     {AlienTypes::Boss04, &aliens.Boss04}});
}

BulletOverrides* Overrides::GetBulletOverrides(std::string_view templateKey)
{
    BulletsOverrides& bullets = _valuesOverrides.Bullets;
    return RecordOfKey<BulletOverrides>(templateKey, {{BulletTypes::DeathWave, &bullets.DeathWaveBullet},
                                                      {BulletTypes::Laser, &bullets.LaserBullet},
                                                      {BulletTypes::Laser2, &bullets.Laser2Bullet}});
}

WeaponOverrides* Overrides::GetWeaponOverrides(std::string_view templateKey)
{
    WeaponsOverrides& weapons = _valuesOverrides.Weapons;
    return RecordOfKey<WeaponOverrides>(templateKey, {{WeaponTypes::DeathWave, &weapons.DeathWave},
                                                      {WeaponTypes::LaserGun, &weapons.LaserGun},
                                                      {WeaponTypes::LaserGun2, &weapons.LaserGun2}});
}

RandowWaveOverrides* Overrides::GetWaveOverrides(const std::string& name, bool createIfNotExist)
{
    return RecordOfName(_valuesOverrides.Waves, name, createIfNotExist);
}

SpawnPointOverrides* Overrides::GetSpawnPointOverrides(const std::string& name, bool createIfNotExist)
{
    return RecordOfName(_valuesOverrides.SpawnPoints, name, createIfNotExist);
}

DifficultySettingsOverrides* Overrides::GetDifficultySettingsOverrides(const std::string& name, bool createIfNotExist)
{
    return RecordOfName(_valuesOverrides.DifficultySettings, name, createIfNotExist);
}

void Overrides::OnStarted()
{
    BehaviourAware::OnStarted();
    // IsLoaded stays false until this callback has run Load.
    GamePrefs::WhenReady(*this, [this] { OnPrefsInitialized(); });
}

void Overrides::Load()
{
    _version = GamePrefs::Read<std::optional<std::string>>(PrefsKeys::ValuesOverridesVersion);
    _valuesOverrides = GamePrefs::Read<ValuesOverrides>(PrefsKeys::ValuesOverrides);
    // Comes before the flag and the event, so that listeners find IsLoaded true and the waves
    // already filtered.
    DropUnknownWaveContent();
    _isLoaded = true;
    Loaded.Raise();
}

// The tuning replies count on this: EntryText in TuningEdit.cpp throws on a type without a name.
// Only the tree in memory changes here; the stored form follows with the next Save.
void Overrides::DropUnknownWaveContent()
{
    for (auto& [name, wave] : _valuesOverrides.Waves)
    {
        // Needs GamePositions at load time. The areas that are found keep their order.
        std::erase_if(wave.SpawnAreas,
                      [this](const std::string& area) { return _game->GamePositions->FindSpawnArea(area) == nullptr; });
        std::erase_if(wave.AlienTypes, [](AlienTypeEnum type) { return !AlienTypeEnumConverter::ToString(type); });
    }
}

// Version1000 is written each time, whatever version Load has read.
void Overrides::Save() const
{
    GamePrefs::WriteWithoutFlush(PrefsKeys::ValuesOverridesVersion, std::string(Version::Version1000));
    GamePrefs::WriteWithoutFlush(PrefsKeys::ValuesOverrides, _valuesOverrides);
}

} // namespace Ravelmor
