#pragma once

#include "framework/Serialization/SerializableDictionary.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Graphics/Sprite.h"

#include <string>

namespace Olvane::Engine::Serialization
{

using StringAudioClipDictionary = SerializableDictionary<std::string, Ref<AudioClip>>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;
using IntStringDictionary = SerializableDictionary<int, std::string>;
using StringObjectDictionary = SerializableDictionary<std::string, Ref<Object>>;
using IntObjectDictionary = SerializableDictionary<int, Ref<Object>>;
using StringSpriteDictionary = SerializableDictionary<std::string, Ref<Sprite>>;

} // namespace Olvane::Engine::Serialization
