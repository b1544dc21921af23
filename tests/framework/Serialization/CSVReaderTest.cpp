#include "framework/Serialization/CSVReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace Olvane::Engine::Serialization
{
namespace
{

using testing::ElementsAre;

/// The field grammar as a pattern, which can be trusted on short lines only.
std::vector<std::string> FieldsByPattern(const std::string& line)
{
    static const std::regex field(R"re((?:(?=[,\r\n])|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    std::vector<std::string> fields;
    for (std::sregex_iterator match(line.begin(), line.end(), field), end; match != end; ++match)
        fields.push_back(match->str(1) + match->str(2));
    return fields;
}

TEST(CSVReaderTest, SplitsEveryShortLineAsTheFieldGrammarDoes)
{
    constexpr std::size_t longest = 6;
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string line = lines[i];
        ASSERT_EQ(CSVReader::SplitCsvLine(line), FieldsByPattern(line)) << testing::PrintToString(line);
        if (line.size() < longest)
            for (const char letter : {'a', ',', '"', '\n'})
                lines.push_back(line + letter);
    }
}

TEST(CSVReaderTest, SplitsALineOfMegabytes)
{
    const std::string field(2'000'000, 'x');

    const std::vector<std::string> expected{field, field, '"' + field};
    EXPECT_TRUE(CSVReader::SplitCsvLine('"' + field + "\"," + field + ",\"" + field) == expected);
}

TEST(CSVReaderTest, TheGridIsIndexedByFieldThenLineWithASpareColumnAndRow)
{
    const auto none = std::nullopt;

    EXPECT_THAT(CSVReader::SplitCsvGrid("a,\"b,\"\"c\"\"\"\r\n\r\nd,,f\r\n"),
                ElementsAre(ElementsAre("a", "d", none), ElementsAre("b,\"c\"", "", none), ElementsAre(none, "f", none),
                            ElementsAre(none, none, none)));
    EXPECT_THAT(CSVReader::SplitCsvGrid("a\nb").front(), ElementsAre("a", none)) << "a line feed alone ends no line";
    EXPECT_THAT(CSVReader::SplitCsvGrid(""), ElementsAre(ElementsAre(none)));
}

} // namespace
} // namespace Olvane::Engine::Serialization
