/*
 * Stores the key of the button's press sound and plays that effect on request.
 */
#include "Scripts/GUI/Buttons/ButtonSounds.h"

#include "Scripts/Base/Sounds.h"
#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void ButtonSounds::Serialize(Archive& archive)
{
    archive.Field("ClipKey", ClipKey);
}

void ButtonSounds::PlayPressedSound() const
{
    Sounds::PlayEffect(ClipKey);
}

} // namespace Ravelmor
