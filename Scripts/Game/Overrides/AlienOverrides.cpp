/*
 * Lists the stored fields of the override records for the alien kinds. A record with extra values
 * first passes on the shared health and speed through its base, then adds its own fields.
 * `AliensOverrides` gathers the records, each under the name of its kind.
 */
#include "Scripts/Game/Overrides/AlienOverrides.h"

#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void IntervalOverrides::Serialize(Archive& archive)
{
    archive.Field("Min", Min);
    archive.Field("Max", Max);
}

void AlienOverrides::Serialize(Archive& archive)
{
    archive.Field("Health", Health);
    archive.Field("Speed", Speed);
}

void FullyShieldedOverrides::Serialize(Archive& archive)
{
    // This function replaces the base version, so without this call `Health` and `Speed` would not
    // be stored for this kind.
    AlienOverrides::Serialize(archive);
    archive.Field("ShieldHealth", ShieldHealth);
}

void Boss01Overrides::Serialize(Archive& archive)
{
    AlienOverrides::Serialize(archive);
    archive.Field("ShieldHealth", ShieldHealth);
    archive.Field("SpawnAliensCount", SpawnAliensCount);
    // The two ends are separate fields here, not an `IntervalOverrides`, so each has its own
    // console command.
    archive.Field("SpawnAliensMinInterval", SpawnAliensMinInterval);
    archive.Field("SpawnAliensMaxInterval", SpawnAliensMaxInterval);
}

// `Boss04Overrides` inherits this unchanged, so a field added here is stored for both bosses.
void Boss02Overrides::Serialize(Archive& archive)
{
    AlienOverrides::Serialize(archive);
    archive.Field("ShieldOnDuration", ShieldOnDuration);
    archive.Field("ShieldOffDuration", ShieldOffDuration);
    archive.Field("SpawnAliensCount", SpawnAliensCount);
}

void Boss03Overrides::Serialize(Archive& archive)
{
    AlienOverrides::Serialize(archive);
    archive.Field("AttackDamage", AttackDamage);
    archive.Field("TimeToAttack", TimeToAttack);
}

void AliensOverrides::Serialize(Archive& archive)
{
    archive.Field("Basic", Basic);
    archive.Field("BasicNoSplit", BasicNoSplit);
    archive.Field("Buffed", Buffed);
    archive.Field("Exploder", Exploder);
    archive.Field("PartiallyShielded", PartiallyShielded);
    archive.Field("FullyShielded", FullyShielded);
    archive.Field("SittingDuck", SittingDuck);
    archive.Field("Splitter", Splitter);
    archive.Field("SpecialMovement", SpecialMovement);
    archive.Field("SpiralMovement", SpiralMovement);
    archive.Field("Boss01", Boss01);
    archive.Field("Boss02", Boss02);
    archive.Field("Boss03", Boss03);
    archive.Field("Boss04", Boss04);
}

} // namespace Ravelmor
