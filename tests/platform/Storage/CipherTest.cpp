/*
 * Compares the cipher, its MD5 key and the Base64 form with known results, then checks that
 * unusable input throws. One cipher object serves several values in turn, so a failure must not
 * affect the next call.
 */
#include "platform/Storage/Cipher.h"

#include "platform/Core/Exceptions.h"

#include <gtest/gtest.h>

namespace Olvane::Platform
{
namespace
{

TEST(CipherTest, AgreesWithTheOpenSslTool)
{
    // printf TEXT | openssl enc -des-ede -a -A -K $(printf 0123456789 | md5sum | cut -c1-32)
    const std::pair<const char*, const char*> cases[] = {
        {"", "16Q2M43WhYU="},
        {"12345678", "+CSFfGU/21TXpDYzjdaFhQ=="},
        {"[{\"Name\":\"Zoë\",\"Score\":5350},{\"Name\":\"Mars\",\"Score\":2335}]",
         "+71wlsJCO4CXbNzxIyrcKQWX6t4M9FUDKvSne3/17gpyX5er5C4Kb/9dveZytfaD/S9GWDNUmNSPMog5fKzA7g=="},
        {"seventeen letters", "BzA5LFja0Co8SvLDLKiV7m7f2PH/SkXt"},
    };
    const TripleDes cipher(Md5("0123456789"), {1, 2, 3, 4, 5, 6, 7, 8});
    for (const auto& [plain, enciphered] : cases)
    {
        // Padding is always added: 8 bytes of text become 16, the empty text becomes one block of
        // 8, and 17 bytes become 24.
        EXPECT_EQ(Base64::Encode(cipher.Encrypt(Utf8::ToBytes(plain))), enciphered);
        EXPECT_EQ(Utf8::ToText(cipher.Decrypt(Base64::Decode(enciphered))), plain);
    }
}

TEST(CipherTest, ForeignBytesThrowAndDoNotSpoilTheNextValue)
{
    const TripleDes cipher(Md5("one key"));
    // The text begins with a UTF-8 byte order mark, which ToText drops, so the expected value
    // below lacks it.
    const Bytes sound = cipher.Encrypt(Utf8::ToBytes("\xEF\xBB\xBFsound value"));
    const Bytes cutShort(sound.begin(), sound.end() - 3);

    // Empty input and a length that is not a multiple of 8 can be told by size. The third has
    // whole blocks but was made with another key.
    for (const Bytes& foreign : {Bytes(), cutShort, TripleDes(Md5("another")).Encrypt(sound)})
    {
        EXPECT_THROW(cipher.Decrypt(foreign), Exception);
        EXPECT_EQ(Utf8::ToText(cipher.Decrypt(sound)), "sound value");
    }
}

TEST(CipherTest, TextThatIsNotBase64Throws)
{
    // Besides foreign characters these cover a length that is no multiple of four, padding in the
    // middle, too much padding, and data that goes on after the padding.
    for (const char* text : {"0.5", "{\"a\":1}", "abc", "=", "====", "a===", "ab=c", "YQ==YQ==", "\xFF\xFF\xFF\xFF"})
        EXPECT_THROW(Base64::Decode(text), ArgumentException) << text;
}

} // namespace
} // namespace Olvane::Platform
