#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splits comma-separated text. Nothing is validated: text that is not CSV is split by the same rules.
namespace Olvane::Engine::Serialization::CSVReader
{

/// Indexed by field first, then by line.
using Grid = std::vector<std::vector<std::optional<std::string>>>;

/// Lines end at "\r\n" only, empty ones are dropped, and doubled quotes become single. The grid has one column and
/// one row to spare; those cells, and the ones past the end of a short line, hold nothing.
Grid SplitCsvGrid(std::string_view csvText);

/// A quoted field loses its enclosing quotes and keeps its doubled ones. A trailing comma adds no field.
std::vector<std::string> SplitCsvLine(std::string_view line);

} // namespace Olvane::Engine::Serialization::CSVReader
