#pragma once

#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Game/Overrides/Commands/CommandText.h"

#include <functional>
#include <vector>

namespace Ravelmor
{

class GamePositions;
class PointSpawnArea;
struct IntervalOverrides;
struct SpawnPointOverrides;

/// One typed line, applied to one override. Whatever the override's shape, an empty argument shows it, "reset" removes
/// it and anything else changes it. Each operation returns the reply, or throws a `Refusal` without saving.
class TuningEdit
{
public:
    TuningEdit(CommandText::Subject subject, std::string argument, std::function<void()> save);

    /// `fallback` is shown in place of an absent value.
    template <class Number>
    std::string Value(std::optional<Number>& value, std::optional<Number> fallback = {}) const;

    /// Takes pairs of "min" or "max" and a number or "reset". The pairs before a bad one stay applied.
    std::string Interval(IntervalOverrides& interval) const;

    /// Takes two numbers, and moves the point at once when a level is running.
    std::string Position(SpawnPointOverrides& position, const PointSpawnArea& point, GamePositions& positions) const;

    // Both take "add", "delete", "insert" or "set", and answer anything else with `help`.
    std::string AlienTypeList(std::vector<AlienTypeEnum>& types, std::string_view help) const;
    std::string SpawnAreaList(std::vector<std::string>& names, const GamePositions& positions,
                              std::string_view help) const;

private:
    static constexpr std::string_view ResetWord = "reset";

    bool IsQuery() const { return _argument.empty(); }
    bool IsReset() const { return _argument == ResetWord; }
    CommandText::Subject BoundSubject(std::string_view bound) const;
    std::string ChangeBounds(IntervalOverrides& interval) const;
    SpawnPointOverrides ParsePosition() const;

    template <class Number>
    static std::string AssignValue(const CommandText::Subject& subject, std::optional<Number>& value,
                                   std::string_view text);

    template <class Entry, class ParseEntry>
    std::string List(std::vector<Entry>& list, ParseEntry parseEntry, std::string_view help) const;

    CommandText::Subject _subject;
    std::string _argument;
    std::function<void()> _save;
};

template <class Number>
std::string TuningEdit::Value(std::optional<Number>& value, std::optional<Number> fallback) const
{
    if (IsQuery())
        return _subject.Is(value ? value : fallback);
    std::string reply = AssignValue(_subject, value, _argument);
    _save();
    return reply;
}

template <class Number>
std::string TuningEdit::AssignValue(const CommandText::Subject& subject, std::optional<Number>& value,
                                    std::string_view text)
{
    if (text == ResetWord)
    {
        value.reset();
        return subject.WasReset();
    }
    value = CommandText::Parse<Number>(subject.valueName, text);
    return subject.ChangedTo(*value);
}

} // namespace Ravelmor
