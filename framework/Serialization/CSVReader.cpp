#include "framework/Serialization/CSVReader.h"

#include "framework/Prelude.h"
#include "platform/Core/Strings.h"

#include <algorithm>

// Scanned by hand because std::regex recurses once for each character, and a long line would overflow the stack.
namespace Olvane::Engine::Serialization::CSVReader
{

namespace
{

/// Where the quoted field at the start of the text closes: at the first quote that is not doubled or, failing that, at
/// the last doubled one. Nothing when the text does not start with a quoted field that holds something.
std::optional<std::size_t> FindClosingQuote(std::string_view text)
{
    if (!text.starts_with('"'))
        return std::nullopt;
    std::optional<std::size_t> closing;
    for (std::size_t at = text.find('"', 1); at != std::string_view::npos; at = text.find('"', at + 2))
    {
        if (at > 1)
            closing = at;
        if (!text.substr(at + 1).starts_with('"'))
            break;
    }
    return closing;
}

/// Takes the next field off the front of `rest`, with the comma after it.
std::string_view TakeField(std::string_view& rest)
{
    const std::optional<std::size_t> closing = FindClosingQuote(rest);
    const std::string_view field = closing ? rest.substr(1, *closing - 1) : rest.substr(0, rest.find_first_of(",\r\n"));
    rest.remove_prefix(closing ? *closing + 1 : field.size());
    // An empty field stands before a comma or a line break, and uses it up.
    if (field.empty() || rest.starts_with(','))
        rest.remove_prefix(1);
    return field;
}

} // namespace

Grid SplitCsvGrid(std::string_view csvText)
{
    std::vector<std::vector<std::string>> lines;
    std::size_t width = 0;
    for (const std::string& line : Strings::Split(csvText, "\r\n"))
        if (!line.empty())
            width = std::max(width, lines.emplace_back(SplitCsvLine(line)).size());

    Grid grid(width + 1, Grid::value_type(lines.size() + 1));
    for (std::size_t line = 0; line < lines.size(); ++line)
        for (std::size_t field = 0; field < lines[line].size(); ++field)
            grid[field][line] = Strings::ReplaceAll(lines[line][field], "\"\"", "\"");
    return grid;
}

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    while (!line.empty())
        fields.emplace_back(TakeField(line));
    return fields;
}

} // namespace Olvane::Engine::Serialization::CSVReader
