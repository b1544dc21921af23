#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Olvane::Platform
{

/// Base of the engine's exceptions. `what()` is the message alone; where it was thrown is kept beside it.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message = {}, std::source_location where = std::source_location::current())
        : std::runtime_error(message), _where(where)
    {
    }

    std::string StackTrace() const;

private:
    std::source_location _where;
};

/// Where an exception was thrown, or the empty text for one that does not know.
std::string StackTraceOf(const std::exception& exception);

/// An argument that the operation cannot accept.
class ArgumentException : public Exception
{
public:
    explicit ArgumentException(const std::string& message = "Value does not fall within the expected range.",
                               std::string parameterName = {},
                               std::source_location where = std::source_location::current())
        : Exception(message, where), _parameterName(std::move(parameterName))
    {
    }

    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

/// A required argument or editor-set field that is missing.
class ArgumentNullException : public ArgumentException
{
public:
    explicit ArgumentNullException(const std::string& parameterName,
                                   std::source_location where = std::source_location::current())
        : ArgumentException("'" + parameterName + "' cannot be null.", parameterName, where)
    {
    }
};

/// A number outside the range that the operation allows.
class ArgumentOutOfRangeException : public ArgumentException
{
public:
    explicit ArgumentOutOfRangeException(const std::string& parameterName,
                                         std::source_location where = std::source_location::current())
        : ArgumentException("'" + parameterName + "' is out of range.", parameterName, where)
    {
    }
};

/// The use of an object that is missing or destroyed.
class NullReferenceException : public Exception
{
public:
    explicit NullReferenceException(const std::string& message,
                                    std::source_location where = std::source_location::current())
        : Exception(message, where)
    {
    }
};

/// A lookup of a key that must be there and is not.
class KeyNotFoundException : public Exception
{
public:
    explicit KeyNotFoundException(const std::string& key, std::source_location where = std::source_location::current())
        : Exception("The key '" + key + "' was not found.", where)
    {
    }
};

/// Marks an exception that the frame loop does not swallow: it ends the program, with its message as the one line of
/// explanation.
struct Fatal
{
};

/// The lack of something that the program cannot run without, such as a display or a resource.
class FatalException : public Exception, public Fatal
{
public:
    explicit FatalException(const std::string& message, std::source_location where = std::source_location::current())
        : Exception(message, where)
    {
    }
};

} // namespace Olvane::Platform
