#include "platform/Storage/AnyValue.h"

#include <fmt/format.h>

namespace Olvane::Platform
{

void AnyValue::TransferWith(Archive& archive) const
{
    if (_value != nullptr)
        _transfer(archive, _value.get());
}

void AnyValue::RequireType(Type type) const
{
    if (_value == nullptr || type != _type)
        throw ArgumentException(fmt::format("The value is no {}.", type.FullName()));
}

} // namespace Olvane::Platform
