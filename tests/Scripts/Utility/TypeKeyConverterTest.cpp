/*
 * Checks that type enumerators and their text keys convert both ways, and that authored data reads
 * the same key as the same value.
 */
#include "Scripts/Bullet/BulletTypeEnum.h"
#include "Scripts/Game/Alien/AlienTypeEnum.h"
#include "Scripts/Weapon/WeaponTypeEnum.h"
#include "platform/Storage/DataFile.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Ravelmor
{

namespace
{

/// Reading a key as authored data goes by the enumerators' names, so it checks the table against the enumeration.
template <class Converter>
void ExpectKeysNameTheirValues(int first, int last)
{
    using Enum = typename Converter::Enum;
    for (int number = first; number <= last; ++number)
    {
        const auto type = static_cast<Enum>(number);
        const std::string key = Converter::ToTemplateKey(type).value();
        EXPECT_EQ(Converter::ToEnum(key), type) << key;
        EXPECT_EQ(DataFile::Parse("test", fmt::format("\"{}\"", key)).As<Enum>(), type) << key;
    }
    // The neighbours just outside the range must have no text, so a table that grows without its
    // test being adapted is noticed.
    EXPECT_EQ(Converter::ToString(static_cast<Enum>(first - 1)), std::nullopt);
    EXPECT_EQ(Converter::ToString(static_cast<Enum>(last + 1)), std::nullopt);
}

TEST(TypeKeyConverterTest, EveryKeyNamesItsValueInCodeAndInData)
{
    ExpectKeysNameTheirValues<AlienTypeEnumConverter>(0, static_cast<int>(AlienTypeKeys.size()) - 1);
    ExpectKeysNameTheirValues<BulletTypeEnumConverter>(0, 4);
    // Weapon keys start at 1, so both 0 and 5 must yield nothing.
    ExpectKeysNameTheirValues<WeaponTypeEnumConverter>(1, 4);
}

TEST(TypeKeyConverterTest, OnlyAnExactKeyConverts)
{
    // Upper case, a trailing space, an unknown word and an empty text are all refused, not mapped
    // to a fallback.
    for (const char* text : {"Basic", "basic ", "boss", ""})
        EXPECT_THROW(AlienTypeEnumConverter::ToEnum(text), ArgumentException) << text;
    EXPECT_THROW(WeaponTypeEnumConverter::ToEnum("shockWave"), ArgumentException);
}

} // namespace

} // namespace Ravelmor
