#include "platform/Storage/Encodings.h"

#include "platform/Core/Exceptions.h"
#include "platform/Core/Strings.h"

#include <openssl/evp.h>

namespace Olvane::Platform
{

Bytes Utf8::ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string Utf8::ToText(std::span<const std::uint8_t> bytes)
{
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    Bytes terminatedText((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(terminatedText.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {terminatedText.begin(), terminatedText.begin() + length};
}

Bytes Base64::Decode(std::string_view text)
{
    // OpenSSL decodes padding as zeros, wherever it stands, and leaves it to the caller to take them off.
    const std::string_view trimmed = Strings::Trim(text);
    const std::string_view padding = trimmed.substr(std::min(trimmed.find('='), trimmed.size()));
    const bool isPaddedWell = padding.empty() || padding == "=" || padding == "==";

    const Bytes characters = Utf8::ToBytes(trimmed);
    Bytes bytes(characters.size());
    const int length =
        trimmed.empty() ? 0 : EVP_DecodeBlock(bytes.data(), characters.data(), static_cast<int>(characters.size()));
    if (!isPaddedWell || length < std::ssize(padding))
        throw ArgumentException("The text is not Base64.", "text");
    bytes.resize(static_cast<std::size_t>(length) - padding.size());
    return bytes;
}

} // namespace Olvane::Platform
