/*
 * Puts the place where an exception was thrown into text for the log.
 */
#include "platform/Core/Exceptions.h"

#include <fmt/core.h>

namespace Olvane::Platform
{

std::string Exception::StackTrace() const
{
    // Gives text such as "at void f() (a.cpp:12)".
    return fmt::format("at {} ({}:{})", _where.function_name(), _where.file_name(), _where.line());
}

std::string StackTraceOf(const std::exception& exception)
{
    const auto* own = dynamic_cast<const Exception*>(&exception);
    return own != nullptr ? own->StackTrace() : std::string();
}

} // namespace Olvane::Platform
