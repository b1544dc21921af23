#pragma once

#include "Scripts/Prelude.h"
#include "platform/Core/Exceptions.h"
#include "platform/Core/Numbers.h"

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>

/// How the tuning commands read their arguments and word their replies.
namespace Ravelmor::CommandText
{

/// Ends a command early. Its message is the reply.
class Refusal : public Exception
{
public:
    template <class... Args>
    explicit Refusal(fmt::format_string<Args...> format, Args&&... args)
        : Exception(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

[[noreturn]] inline void FailToParse(std::string_view valueName, std::string_view text)
{
    throw Refusal("Failed to parse '{}' value '{}'", valueName, text);
}

template <class Number>
Number Parse(std::string_view valueName, std::string_view text)
{
    std::optional<Number> number;
    if constexpr (std::same_as<Number, int>)
        number = ParseInt(text);
    else
        number = ParseFloat(text);
    if (!number)
        FailToParse(valueName, text);
    return *number;
}

/// One line for each entry, as in "0: centerTop".
template <class Entries, class NameOf>
std::string NumberedLines(const Entries& entries, NameOf nameOf)
{
    std::string lines;
    for (int index = 0; const auto& entry : entries)
        lines += fmt::format("{}: {}\n", index++, nameOf(entry));
    return lines;
}

/// The value that a reply speaks of, as in "boss01 'health'".
struct Subject
{
    std::string objectName;
    std::string valueName;

    template <class Value>
    std::string Is(const std::optional<Value>& value) const
    {
        return value ? Says(fmt::format("is '{}'", *value)) : Says("is not set");
    }

    template <class Value>
    std::string ChangedTo(const Value& value) const
    {
        return Says(fmt::format("changed to '{}'", value));
    }

    std::string WasReset() const { return Says("reset"); }
    std::string Says(std::string_view what) const { return fmt::format("{} '{}' {}", objectName, valueName, what); }
};

} // namespace Ravelmor::CommandText
