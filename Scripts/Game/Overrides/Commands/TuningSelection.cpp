/*
 * Looks up what a console command names, keeps it as the present choice and hands it to later
 * commands. Selecting checks the text first and stores afterwards, so a refused choice leaves the
 * earlier one standing. Alien, bullet and weapon types come from fixed key lists; stages, waves,
 * spawn points and difficulties come from the game's own objects. A stage must be selected before
 * its waves can be listed or chosen. The getters test the choice on each call and throw advice for
 * the user when there is none to return.
 */
#include "Scripts/Game/Overrides/Commands/TuningSelection.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Bullet/BulletTypeEnum.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Overrides/Commands/CommandText.h"
#include "Scripts/Game/Overrides/Overrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "Scripts/Game/Stage.h"
#include "Scripts/Game/StagesCollection.h"
#include "Scripts/Game/Wave.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"
#include "platform/Core/RefList.h"
#include "platform/Core/Strings.h"

#include <array>
#include <span>

namespace Ravelmor
{

using CommandText::Refusal;

namespace
{

// These keys are both what is listed and what can be selected. Each needs a row in
// Overrides::GetAlienOverrides: a key without one could be picked, but its record would be null
// and AlienRecord would go on refusing.
constexpr std::array AllowedAlienTypes{AlienTypes::Basic,
                                       AlienTypes::BasicBuffed,
                                       AlienTypes::BasicNoSplit,
                                       AlienTypes::Exploder,
                                       AlienTypes::PartiallyShielded,
                                       AlienTypes::FullyShielded,
                                       AlienTypes::SittingDuck,
                                       AlienTypes::Splitter,
                                       AlienTypes::SpecialMovement,
                                       AlienTypes::SpiralMovement,
                                       AlienTypes::Boss01,
                                       AlienTypes::Boss02,
                                       AlienTypes::Boss03,
                                       AlienTypes::Boss04};
// The same holds here with GetBulletOverrides, and for the weapon keys below with
// GetWeaponOverrides.
constexpr std::array AllowedBulletTypes{BulletTypes::DeathWave, BulletTypes::Laser, BulletTypes::Laser2};
constexpr std::array AllowedWeaponTypes{WeaponTypes::DeathWave, WeaponTypes::LaserGun, WeaponTypes::LaserGun2};

// fmt::join puts breaks between the keys and none after the last, so the format adds that one. The
// lines carry no numbers, since these types are chosen by key and not by index.
std::string KeyLines(std::span<const std::string_view> keys)
{
    return fmt::format("{}\n", fmt::join(keys, "\n"));
}

template <class T>
std::string NameLines(const std::vector<Ref<T>>& objects)
{
    return CommandText::NumberedLines(objects, [](const Ref<T>& object) { return object->Name(); });
}

/// The key as it is listed, in whichever case it was typed.
std::string PickByKey(std::string_view noun, std::span<const std::string_view> keys, std::string_view typed)
{
    // Both sides are lowered for the comparison, but the listed spelling is returned, because
    // Overrides compares keys exactly.
    for (const std::string_view key : keys)
        if (Strings::ToLower(key) == Strings::ToLower(typed))
            return std::string(key);
    throw Refusal("Unknown {} '{}'", noun, typed);
}

template <class T>
T& PickByIndex(std::string_view noun, const std::vector<Ref<T>>& objects, std::string_view typed)
{
    const int index = CommandText::Parse<int>(fmt::format("{} index", noun), typed);
    // With three objects, 0 to 2 pass. The signed size from std::ssize keeps the comparison with
    // an int signed on both sides.
    if (index < 0 || index >= std::ssize(objects))
        throw Refusal("Invalid {} index '{}'", noun, typed);
    return *objects[index];
}

// A miss comes back from FindNamed as null and becomes a refusal here, so callers get a reference
// they need not test.
template <class T>
T& PickByName(std::string_view noun, const std::vector<Ref<T>>& objects, std::string_view typed)
{
    T* object = FindNamed(objects, typed);
    if (object == nullptr)
        throw Refusal("Unknown {} name '{}'", noun, typed);
    return *object;
}

/// An object that was selected counts as not selected once it has gone.
template <class T>
const T& RequireLiving(const Ref<T>& selected, std::string_view advice)
{
    // Also true when nothing has been selected yet, so one advice text serves both cases.
    if (!selected)
        throw Refusal("{}", advice);
    return *selected;
}

// A null record stands for no selection. Unlike RequireLiving, this doesn't ask whether the tuned
// object still exists.
template <class Record>
const TuningSelection::Selected<Record>& RequireSelected(const TuningSelection::Selected<Record>& selected,
                                                         std::string_view advice)
{
    if (selected.record == nullptr)
        throw Refusal("{}", advice);
    return selected;
}

// The spawn point and difficulty texts are each used by two getters, one for the record and one
// for its object, so both refuse in the same words.
constexpr std::string_view SelectStageFirst = "select_stage [stage_index] first";
constexpr std::string_view SelectSpawnPointFirst = "select spawn point first";
constexpr std::string_view SelectDifficultyFirst = "select difficulty first";

std::string SelectionIs(std::string_view noun, std::string_view name)
{
    return fmt::format("selected {} is '{}'", noun, name);
}

std::string NowSelected(std::string_view name)
{
    return fmt::format("'{}' selected", name);
}

} // namespace

// NOLINTBEGIN(readability-convert-member-functions-to-static): the command table takes all the lists in one form.
std::string TuningSelection::ListAlienTypes() const
{
    return KeyLines(AllowedAlienTypes);
}

std::string TuningSelection::ListBulletTypes() const
{
    return KeyLines(AllowedBulletTypes);
}

std::string TuningSelection::ListWeaponTypes() const
{
    return KeyLines(AllowedWeaponTypes);
}
// NOLINTEND(readability-convert-member-functions-to-static)

std::string TuningSelection::ListStages() const
{
    return NameLines(_game->StagesCollection->Stages);
}

std::string TuningSelection::ListWaves() const
{
    return NameLines(SelectedStage().Waves);
}

std::string TuningSelection::ListSpawnPoints() const
{
    return NameLines(_game->GamePositions->SpawnPoints);
}

std::string TuningSelection::ListDifficulties() const
{
    return NameLines(_game->GameSettings->DifficultySettingsCollection());
}

// An empty key reads the choice through AlienRecord, so asking before anything was selected gives
// the advice instead of a name. Otherwise PickByKey throws on an unknown key before the assignment
// is reached.
std::string TuningSelection::SelectAlienType(std::string_view key)
{
    if (key.empty())
        return SelectionIs("alien type", AlienRecord().name);
    const std::string name = PickByKey("alien type", AllowedAlienTypes, key);
    _selectedAlienOverrides = {name, _game->Overrides->GetAlienOverrides(name)};
    return NowSelected(name);
}

std::string TuningSelection::SelectBulletType(std::string_view key)
{
    if (key.empty())
        return SelectionIs("bullet type", BulletRecord().name);
    const std::string name = PickByKey("bullet type", AllowedBulletTypes, key);
    // Name and record are replaced together, so the name in a reply belongs to the record that
    // later commands edit.
    _selectedBulletOverrides = {name, _game->Overrides->GetBulletOverrides(name)};
    return NowSelected(name);
}

std::string TuningSelection::SelectWeaponType(std::string_view key)
{
    if (key.empty())
        return SelectionIs("weapon type", WeaponRecord().name);
    const std::string name = PickByKey("weapon type", AllowedWeaponTypes, key);
    _selectedWeaponOverrides = {name, _game->Overrides->GetWeaponOverrides(name)};
    return NowSelected(name);
}

std::string TuningSelection::SelectStage(std::string_view index)
{
    if (index.empty())
        return SelectionIs("stage", SelectedStage().Name());
    _selectedStage = PickByIndex("stage", _game->StagesCollection->Stages, index);
    return "stage " + NowSelected(_selectedStage->Name());
}

std::string TuningSelection::SelectWave(std::string_view index)
{
    // Fetched before the test for an empty index, so even asking for the present wave needs a
    // selected stage.
    const Stage& stage = SelectedStage();
    if (index.empty())
        return SelectionIs("wave", SelectedWave().name);
    const std::string& name = PickByIndex("wave", stage.Waves, index).Name();
    // Creating on demand gives the chosen wave a record to edit even if it was never tuned. A new
    // record starts blank and isn't saved here. Records go by name, so waves with the same name
    // share one.
    _selectedWaveOverrides = {name, _game->Overrides->GetWaveOverrides(name, /*createIfNotExist=*/true)};
    return "wave " + NowSelected(name);
}

std::string TuningSelection::SelectSpawnPoint(std::string_view name)
{
    if (name.empty())
        return SelectionIs("spawn point", SpawnPointRecord().name);
    // This lookup may throw, so it comes before any change. Object and record are then set one
    // after the other, as SpawnPointRecord tests the first and returns the second.
    _selectedSpawnPoint = PickByName("spawn point", _game->GamePositions->SpawnPoints, name);
    const std::string& key = _selectedSpawnPoint->Name();
    _selectedSpawnPointOverrides = {key, _game->Overrides->GetSpawnPointOverrides(key, /*createIfNotExist=*/true)};
    return "spawn point " + NowSelected(name);
}

std::string TuningSelection::SelectDifficulty(std::string_view name)
{
    if (name.empty())
        return SelectionIs("difficulty", DifficultyRecord().name);
    _selectedDifficultySettings = PickByName("difficulty", _game->GameSettings->DifficultySettingsCollection(), name);
    const std::string& key = _selectedDifficultySettings->Name();
    // As with spawn points, the record is made if needed and set right after its object, because
    // DifficultyRecord tests just the object.
    _selectedDifficultySettingsOverrides = {
        key, _game->Overrides->GetDifficultySettingsOverrides(key, /*createIfNotExist=*/true)};
    return "difficulty " + NowSelected(name);
}

const TuningSelection::Selected<AlienOverrides>& TuningSelection::AlienRecord() const
{
    return RequireSelected(_selectedAlienOverrides, "select [alien_type] first");
}

const TuningSelection::Selected<BulletOverrides>& TuningSelection::BulletRecord() const
{
    return RequireSelected(_selectedBulletOverrides, "selectb [bullet_type] first");
}

const TuningSelection::Selected<WeaponOverrides>& TuningSelection::WeaponRecord() const
{
    return RequireSelected(_selectedWeaponOverrides, "selectw [weapon_type] first");
}

// SelectWave reads its present choice through SelectedWave instead, so the name can still be asked
// for while a level runs.
const TuningSelection::Selected<RandowWaveOverrides>& TuningSelection::WaveRecord() const
{
    if (_game->RavelmorLevel() != nullptr)
        throw Refusal("not supported while in game");
    return SelectedWave();
}

// The record is selected with its object, so that one test of the object answers for both.
const TuningSelection::Selected<SpawnPointOverrides>& TuningSelection::SpawnPointRecord() const
{
    RequireLiving(_selectedSpawnPoint, SelectSpawnPointFirst);
    return _selectedSpawnPointOverrides;
}

const TuningSelection::Selected<DifficultySettingsOverrides>& TuningSelection::DifficultyRecord() const
{
    RequireLiving(_selectedDifficultySettings, SelectDifficultyFirst);
    return _selectedDifficultySettingsOverrides;
}

// Makes the same test as SpawnPointRecord, so a command that needs both can call them in either
// order.
const PointSpawnArea& TuningSelection::SpawnPoint() const
{
    return RequireLiving(_selectedSpawnPoint, SelectSpawnPointFirst);
}

const DifficultySettings& TuningSelection::Difficulty() const
{
    return RequireLiving(_selectedDifficultySettings, SelectDifficultyFirst);
}

const Stage& TuningSelection::SelectedStage() const
{
    return RequireLiving(_selectedStage, SelectStageFirst);
}

// Leaves out the test for a running level, which WaveRecord adds in front of this call.
const TuningSelection::Selected<RandowWaveOverrides>& TuningSelection::SelectedWave() const
{
    return RequireSelected(_selectedWaveOverrides, "select_wave [wave_name] first");
}

} // namespace Ravelmor
