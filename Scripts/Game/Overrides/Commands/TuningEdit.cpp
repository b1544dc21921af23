/*
 * Reads, resets or changes one override from a typed argument and words the reply. An empty
 * argument is answered straight from the record, without saving. Anything else works on the record
 * in place, then calls the save callback. Parse errors leave as exceptions before that callback
 * runs. The two list operations differ in how an entry is parsed and share one path for the rest.
 */
#include "Scripts/Game/Overrides/Commands/TuningEdit.h"

#include "Scripts/Game/GamePositions.h"
#include "Scripts/Game/Overrides/ValuesOverrides.h"
#include "Scripts/Game/SpawnArea/PointSpawnArea.h"
#include "platform/Core/Strings.h"
#include "platform/UI/LayoutRect.h"

#include <algorithm>

namespace Ravelmor
{

using CommandText::Parse;
using CommandText::Refusal;

namespace
{

std::string PositionText(Vector2 position)
{
    return fmt::format("({:.2f}, {:.2f})", position.x, position.y);
}

std::string EntryText(AlienTypeEnum type)
{
    // Throws when the type has no name. Overrides::Load drops such types from the stored waves, so
    // loaded lists don't hold them.
    return AlienTypeEnumConverter::ToString(type).value();
}

std::string EntryText(const std::string& name)
{
    return name;
}

// Marked noreturn because callers such as SplitOffWord go straight on after the call, with no
// return of their own for the bad case.
[[noreturn]] void RefuseSyntax(std::string_view help)
{
    throw Refusal("Syntax invalid! Expected:\n{}", help);
}

/// What comes before the first space and what comes after it.
std::pair<std::string_view, std::string_view> SplitOffWord(std::string_view text, std::string_view help)
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos)
        RefuseSyntax(help);
    // Only the first space splits: "insert 0 west gate" gives "insert" and "0 west gate", and a
    // second split gives "0" and "west gate".
    return {text.substr(0, space), text.substr(space + 1)};
}

template <class Entry>
auto PlaceAt(std::vector<Entry>& list, std::string_view indexText)
{
    const int index = Parse<int>("index", indexText);
    // An entry must already stand at the index: a list of three takes 0 to 2. So "insert" can't
    // append, which is left to "add", and an empty list refuses every index.
    if (index < 0 || index >= std::ssize(list))
        throw Refusal("index out of range");
    return list.begin() + index;
}

// The entry is parsed before the list is touched, so a refusal leaves the list as it was.
template <class Entry, class ParseEntry>
void ChangeList(std::vector<Entry>& list, std::string_view argument, ParseEntry parseEntry, std::string_view help)
{
    const auto [operation, operand] = SplitOffWord(argument, help);
    if (operation == "add")
        list.push_back(parseEntry(operand));
    else if (operation == "delete")
        list.erase(PlaceAt(list, operand));
    else if (operation == "insert" || operation == "set")
    {
        const auto [indexText, entryText] = SplitOffWord(operand, help);
        const auto place = PlaceAt(list, indexText);
        if (operation == "insert")
            list.insert(place, parseEntry(entryText));
        else
            *place = parseEntry(entryText);
    }
    else
        RefuseSyntax(help);
}

} // namespace

TuningEdit::TuningEdit(CommandText::Subject subject, std::string argument, std::function<void()> save)
    : _subject(std::move(subject)), _argument(std::move(argument)), _save(std::move(save))
{
}

std::string TuningEdit::Interval(IntervalOverrides& interval) const
{
    const CommandText::Subject min = BoundSubject("min");
    const CommandText::Subject max = BoundSubject("max");
    if (IsQuery())
        return min.Is(interval.Min) + "\n" + max.Is(interval.Max);

    if (IsReset())
        interval = {};
    // ChangeBounds can throw after it has set some bounds; the save below is then skipped.
    std::string reply = IsReset() ? min.WasReset() + "\n" + max.WasReset() : ChangeBounds(interval);
    _save();
    return reply;
}

CommandText::Subject TuningEdit::BoundSubject(std::string_view bound) const
{
    return {_subject.objectName, fmt::format("{} {}", _subject.valueName, bound)};
}

std::string TuningEdit::ChangeBounds(IntervalOverrides& interval) const
{
    // With "MIN 2 Max reset" the words become min, 2, max, reset: index 0 sets Min to 2 and index
    // 2 clears Max.
    const std::vector<std::string> words = Strings::Split(Strings::ToLower(_argument), " ");
    std::string reply;
    for (std::size_t index = 0; index < words.size(); index += 2)
    {
        const std::string& boundName = words[index];
        if (boundName != "min" && boundName != "max")
            throw Refusal("Expected 'min' or 'max'");
        // A last bound name with nothing after it is passed over, which keeps index + 1 inside the
        // list.
        if (index + 1 < words.size())
        {
            std::optional<float>& bound = boundName == "min" ? interval.Min : interval.Max;
            reply += AssignValue(BoundSubject(boundName), bound, words[index + 1]) + "\n";
        }
    }
    return reply;
}

std::string TuningEdit::Position(SpawnPointOverrides& position, const PointSpawnArea& point,
                                 GamePositions& positions) const
{
    if (IsQuery())
    {
        const Vector2 laidOut = point.Owner().Get<LayoutRect>().AnchoredPosition();
        return _subject.Is(std::optional(PositionText(position.GetPosition().value_or(laidOut))));
    }

    // ParsePosition reads both numbers before anything is assigned, so a bad second one keeps the
    // old position.
    position = IsReset() ? SpawnPointOverrides() : ParsePosition();
    _save();
    // This call gets the name and no coordinates, so the record is changed first.
    positions.SetSpawnPointPosition(point.Name());
    const std::optional<Vector2> stored = position.GetPosition();
    return stored ? _subject.ChangedTo(PositionText(*stored)) : _subject.WasReset();
}

SpawnPointOverrides TuningEdit::ParsePosition() const
{
    const std::vector<std::string> coordinates = Strings::Split(_argument, " ");
    if (coordinates.size() != 2)
        CommandText::FailToParse(_subject.valueName, _argument);
    return {.PositionX = Parse<float>(_subject.valueName + ".x", coordinates[0]),
            .PositionY = Parse<float>(_subject.valueName + ".y", coordinates[1])};
}

template <class Entry, class ParseEntry>
std::string TuningEdit::List(std::vector<Entry>& list, ParseEntry parseEntry, std::string_view help) const
{
    // Runs anew on each call, so the reply after a change shows the changed list.
    const auto lines = [&list] {
        return CommandText::NumberedLines(list, [](const Entry& entry) { return EntryText(entry); });
    };
    if (IsQuery())
        return lines();

    if (IsReset())
        list.clear();
    else
        ChangeList(list, _argument, parseEntry, help);
    _save();
    return IsReset() ? _subject.WasReset() : _subject.Says("changed to\n" + lines());
}

std::string TuningEdit::AlienTypeList(std::vector<AlienTypeEnum>& types, std::string_view help) const
{
    const auto parseType = [](std::string_view key) {
        // Keys are matched as typed, without folding case, unlike the bound names of an interval.
        const auto row = std::ranges::find(AlienTypeKeys, key, &TypeKey<AlienTypeEnum>::key);
        if (row == AlienTypeKeys.end())
            CommandText::FailToParse("alien_type", key);
        return row->type;
    };
    return List(types, parseType, help);
}

std::string TuningEdit::SpawnAreaList(std::vector<std::string>& names, const GamePositions& positions,
                                      std::string_view help) const
{
    const auto parseName = [&positions](std::string_view name) {
        if (positions.FindSpawnArea(name) == nullptr)
            throw Refusal("Unknown spawn point '{}'", name);
        // Copied because the view points into the typed argument, while the list outlives this
        // edit.
        return std::string(name);
    };
    return List(names, parseName, help);
}

} // namespace Ravelmor
