/*
 * Turns the use of a missing reference into a NullReferenceException that names the reference's
 * declared class.
 */
#include "platform/Core/Ref.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/Type.h"

namespace Olvane::Platform
{

void ThrowMissingReference(const std::type_info& type)
{
    throw NullReferenceException("The " + Type(type).ShortName() + " is missing or has been destroyed.");
}

} // namespace Olvane::Platform
