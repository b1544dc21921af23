/*
 * Keeps the codes of finished levels and passes them under one field name to both the archive and
 * the type description.
 */
#include "Scripts/Base/RavelmorLevelState.h"

#include "framework/Serialization/SerializePrefsAttribute.h"
#include "platform/Reflection/TypeDescription.h"
#include "platform/Storage/Archive.h"

#include <algorithm>

namespace Ravelmor
{

void RavelmorLevelState::Serialize(Archive& archive)
{
    LevelState::Serialize(archive);
    archive.Field("LevelsDone", LevelsDone);
}

void RavelmorLevelState::Describe(TypeDescription& type)
{
    LevelState::Describe(type);
    type.AddField("LevelsDone", &RavelmorLevelState::LevelsDone, Serialization::SerializePrefsAttribute());
}

void RavelmorLevelState::SetLevelDone(const std::string& levelCode)
{
    // Marking the same level twice leaves one entry, because the search comes before the append.
    if (!LevelsDone)
        LevelsDone.emplace();
    if (!IsLevelDone(levelCode))
        LevelsDone->push_back(levelCode);
}

bool RavelmorLevelState::IsLevelDone(const std::string& levelCode) const
{
    return LevelsDone && std::find(LevelsDone->begin(), LevelsDone->end(), levelCode) != LevelsDone->end();
}

void RavelmorLevelState::ResetLevelsDone()
{
    // An existing list becomes empty rather than absent; `IsLevelDone` answers false in both
    // cases.
    if (LevelsDone)
        LevelsDone->clear();
}

} // namespace Ravelmor
