/*
 * Reports an unusable resource by throwing a FatalException that carries the path of the file.
 */
#pragma once

#include "platform/Core/Exceptions.h"

#include <filesystem>

namespace Olvane::Platform
{

[[noreturn]] inline void FailOnResource(const std::filesystem::path& file)
{
    throw FatalException("The resource " + file.string() + " is missing or damaged.");
}

} // namespace Olvane::Platform
