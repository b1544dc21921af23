#pragma once

#include "framework/Prelude.h"
#include "platform/Scene/Asset.h"

namespace Olvane::Engine::Serialization
{

/// Base of an asset that holds one pair of a serializable dictionary, so that a tool can show and edit it on its own.
template <class K, class V>
class SerializableKeyValueTemplate : public DataAsset
{
public:
    K Key{};
    V Value{};

protected:
    SerializableKeyValueTemplate() = default;
};

} // namespace Olvane::Engine::Serialization
