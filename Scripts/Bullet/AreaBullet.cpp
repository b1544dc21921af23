/*
 * Archives the area radius after the fields that the base stores.
 */
#include "Scripts/Bullet/AreaBullet.h"

#include "platform/Storage/Archive.h"

namespace Ravelmor
{

void AreaBullet::Serialize(Archive& archive)
{
    Bullet::Serialize(archive);
    archive.Field("AreaRadius", AreaRadius);
}

} // namespace Ravelmor
