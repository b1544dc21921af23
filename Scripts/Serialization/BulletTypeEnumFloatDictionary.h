#pragma once

#include "Scripts/Bullet/BulletTypeEnum.h"
#include "framework/Serialization/SerializableDictionary.h"

namespace Ravelmor
{

/// A number for each type of bullet, in a form that can be authored and stored.
class BulletTypeEnumFloatDictionary : public Serialization::SerializableDictionary<BulletTypeEnum, float>
{
};

} // namespace Ravelmor
