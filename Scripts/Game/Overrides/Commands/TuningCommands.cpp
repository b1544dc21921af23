/*
 * Builds the table of tuning commands from small factory functions. Listing and selecting commands
 * call straight into the selection. Editing commands fetch the selected record when they run,
 * check that it offers the value, and leave the change to a `TuningEdit` that is given a way to
 * save. The selection is shared between calls, so a select command decides which record later
 * edits reach.
 */
#include "Scripts/Game/Overrides/Commands/TuningCommands.h"

#include "Scripts/Base/RavelmorGame.h"
#include "Scripts/Game/DifficultySettings.h"
#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/Commands/TuningEdit.h"
#include "Scripts/Game/Overrides/Commands/TuningSelection.h"
#include "Scripts/Game/Overrides/Overrides.h"

namespace Ravelmor
{

namespace
{

using Call = TuningCommand::Call;

/// Which of the selected records a command edits.
template <class Record>
using Target = const TuningSelection::Selected<Record>& (TuningSelection::*)() const;

// The written type of each constant lets the factories deduce `Record` from the `target` argument,
// so the table need not spell it out.
constexpr Target<AlienOverrides> OfAlien = &TuningSelection::AlienRecord;
constexpr Target<BulletOverrides> OfBullet = &TuningSelection::BulletRecord;
constexpr Target<WeaponOverrides> OfWeapon = &TuningSelection::WeaponRecord;
constexpr Target<RandowWaveOverrides> OfWave = &TuningSelection::WaveRecord;
constexpr Target<SpawnPointOverrides> OfSpawnPoint = &TuningSelection::SpawnPointRecord;
constexpr Target<DifficultySettingsOverrides> OfDifficulty = &TuningSelection::DifficultyRecord;

/// A line with the bare name, then one for each form of the argument.
std::string HelpFor(std::string_view name, const std::vector<std::string>& forms)
{
    // For `select` with the form "[alien_type]" the text is the line "select" followed by the line
    // "select [alien_type]".
    std::string help = fmt::format("{}\n", name);
    for (const std::string& form : forms)
        help += fmt::format("{} {}\n", name, form);
    return help;
}

TuningCommand Listing(const std::string& name, std::string (TuningSelection::*list)() const)
{
    // A listing ignores its argument and has no help, so `GetCommandHelp` returns nothing for it.
    return {name, std::nullopt, [list](const Call& call) { return (call.selection.*list)(); }};
}

TuningCommand Selecting(const std::string& name, const std::string& form,
                        std::string (TuningSelection::*select)(std::string_view))
{
    return {name, HelpFor(name, {form}),
            [select](const Call& call) { return (call.selection.*select)(call.argument); }};
}

/// A command that has `apply` edit the selected record, provided that it is a `Kind`.
template <class Kind, class Record, class Apply>
TuningCommand Editing(const std::string& name, Target<Record> target, const std::string& valueName,
                      std::vector<std::string> forms, Apply apply)
{
    // Each editing command offers a reset, listed ahead of its own forms: `hp` shows "hp", "hp
    // reset" and "hp [value]".
    forms.insert(forms.begin(), "reset");
    return {name, HelpFor(name, forms), [=](const Call& call) {
                // Fetched at each run and not when the command is built, so the edit reaches
                // whatever is selected at that moment.
                const auto& selected = (call.selection.*target)();
                // `Kind` may be a mix-in that is no relative of `Record`, so the cast goes by the
                // record's actual type. The `shield` command finds `IShieldOverrides` in a
                // `Boss01Overrides`, but gets null from a plain `AlienOverrides` and is refused. A
                // null record ends in the same refusal. Where `Kind` is `Record` itself, the cast
                // changes nothing and needs no virtual functions.
                auto* record = dynamic_cast<Kind*>(selected.record);
                if (record == nullptr)
                    throw CommandText::Refusal("{} is not supported for '{}'", name, selected.name);
                // This refers to `call`, so neither it nor the `TuningEdit` that holds it may be
                // kept after the command has returned.
                const auto save = [&call] { call.game.Overrides->Save(); };
                return apply(TuningEdit({selected.name, valueName}, call.argument, save), *record, call);
            }};
}

// `Kind` is deduced from the member pointer and `Record` from the target. For `shield` they are
// `IShieldOverrides` and `AlienOverrides`, and that difference is what makes `Editing` check
// whether the selected alien has the value at all.
template <class Record, class Kind, class Number>
TuningCommand Value(const std::string& name, Target<Record> target, const std::string& valueName,
                    std::optional<Number> Kind::*value)
{
    return Editing<Kind>(
        name, target, valueName, {"[value]"},
        [value](const TuningEdit& edit, Kind& record, const Call&) { return edit.Value(record.*value); });
}

/// Without an override, it shows the value that is in force.
template <class Number>
TuningCommand DifficultyValue(const std::string& name, const std::string& valueName,
                              std::optional<Number> DifficultySettingsOverrides::*value,
                              Number (DifficultySettings::*inForce)() const)
{
    const auto apply = [=](const TuningEdit& edit, DifficultySettingsOverrides& record, const Call& call) {
        // The getter runs on the selected difficulty at the time of the call. With no override
        // stored it returns the serialized number, so the reply can name a value even then.
        return edit.Value<Number>(record.*value, (call.selection.Difficulty().*inForce)());
    };
    return Editing<DifficultySettingsOverrides>(name, OfDifficulty, valueName, {"[value]"}, apply);
}

// The target is fixed to the alien record, and `Kind` again comes from the member pointer. The
// shield durations are declared in `IShieldDurationOverrides`, so their commands accept the second
// boss and also the fourth, which derives from it.
template <class Kind>
TuningCommand Interval(const std::string& name, const std::string& valueName, IntervalOverrides Kind::*interval)
{
    return Editing<Kind>(
        name, OfAlien, valueName, {"min [value_min] max [value_max]"},
        [interval](const TuningEdit& edit, Kind& record, const Call&) { return edit.Interval(record.*interval); });
}

template <class Apply>
TuningCommand WaveList(const std::string& name, const std::string& valueName, const std::string& entry, Apply apply)
{
    // Together with the reset that `Editing` adds, a list command has five forms. For
    // `wavealientypes` the first of these four reads "wavealientypes add [alien_type]".
    return Editing<RandowWaveOverrides>(
        name, OfWave, valueName, {"add " + entry, "delete [index]", "insert [index] " + entry, "set [index] " + entry},
        apply);
}

std::string EditAlienTypes(const TuningEdit& edit, RandowWaveOverrides& wave, const Call& call)
{
    // `Editing` gives its commands a help text, so `value()` finds one here. The same holds for
    // the spawn areas below.
    return edit.AlienTypeList(wave.AlienTypes, call.command.help.value());
}

std::string EditSpawnAreas(const TuningEdit& edit, RandowWaveOverrides& wave, const Call& call)
{
    return edit.SpawnAreaList(wave.SpawnAreas, *call.game.GamePositions, call.command.help.value());
}

std::string EditPosition(const TuningEdit& edit, SpawnPointOverrides& position, const Call& call)
{
    // The record alone is not enough for a position: the edit also receives the selected spawn
    // point and the `GamePositions`, which can convert that child again in a running level.
    return edit.Position(position, call.selection.SpawnPoint(), *call.game.GamePositions);
}

} // namespace

// The order here is the order of the names that `CreateConsoleCommands` gathers. Names must
// differ, since the help is kept by name and a later command would replace the text of an earlier
// one. Each group begins with its listing and selecting commands, followed by the edits that work
// on that selection.
std::vector<TuningCommand> MakeTuningCommands()
{
    return {
        Listing("alientypes", &TuningSelection::ListAlienTypes),
        Selecting("select", "[alien_type]", &TuningSelection::SelectAlienType),
        Value("hp", OfAlien, "health", &AlienOverrides::Health),
        Value("speed", OfAlien, "speed", &AlienOverrides::Speed),
        Value("shield", OfAlien, "shield health", &IShieldOverrides::ShieldHealth),
        Value("spawnalienscount", OfAlien, "spawn aliens count", &ISpawnAliensCount::SpawnAliensCount),
        Value("spawnaliensmininterval", OfAlien, "spawn aliens min interval",
              &ISpawnAliensInterval::SpawnAliensMinInterval),
        Value("spawnaliensmaxinterval", OfAlien, "spawn aliens max interval",
              &ISpawnAliensInterval::SpawnAliensMaxInterval),
        Interval("shielddurationon", "shield duration on", &IShieldDurationOverrides::ShieldOnDuration),
        Interval("shielddurationoff", "shield duration off", &IShieldDurationOverrides::ShieldOffDuration),
        Interval("timetoattack", "time to attack", &Boss03Overrides::TimeToAttack),
        Value("attackdamage", OfAlien, "attack damage", &Boss03Overrides::AttackDamage),

        Listing("listbullettypes", &TuningSelection::ListBulletTypes),
        Selecting("selectbullet", "[bullet_type]", &TuningSelection::SelectBulletType),
        Value("damage", OfBullet, "damage", &BulletOverrides::Damage),

        Listing("listweapontypes", &TuningSelection::ListWeaponTypes),
        Selecting("selectweapon", "[weapon_type]", &TuningSelection::SelectWeaponType),
        Value("chargingtime", OfWeapon, "charging time", &WeaponOverrides::TotalChargingTime),
        Value("shakemagnitude", OfWeapon, "shake magnitude", &WeaponOverrides::ShakeMagnitude),

        Listing("liststages", &TuningSelection::ListStages),
        Selecting("selectstage", "[index]", &TuningSelection::SelectStage),
        Listing("listwaves", &TuningSelection::ListWaves),
        Selecting("selectwave", "[index]", &TuningSelection::SelectWave),
        Value("wavespawnalienscount", OfWave, "wave spawn aliens count", &RandowWaveOverrides::SpawnCount),
        WaveList("wavealientypes", "wave alien types", "[alien_type]", EditAlienTypes),
        WaveList("wavespawnpoints", "wave spawn points", "[spawn_point]", EditSpawnAreas),

        Listing("listspawnpoints", &TuningSelection::ListSpawnPoints),
        Selecting("selectspawnpoint", "[spawn_point_name]", &TuningSelection::SelectSpawnPoint),
        Editing<SpawnPointOverrides>("pos", OfSpawnPoint, "position", {"[value_x] [value_y]"}, EditPosition),

        Listing("listdifficultysettings", &TuningSelection::ListDifficulties),
        Selecting("selectdifficultysettings", "[difficulty]", &TuningSelection::SelectDifficulty),
        DifficultyValue("bossspawnrate", "boss spawn rate of aliens",
                        &DifficultySettingsOverrides::BossSpawnRateMultiplier,
                        &DifficultySettings::BossSpawnRateMultiplier),
        DifficultyValue("aliensplittedcount", "splitter number of splitted aliens",
                        &DifficultySettingsOverrides::AlienSplittedCount, &DifficultySettings::AlienSplittedCount),
    };
}

} // namespace Ravelmor
