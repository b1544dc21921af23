/*
 * Enciphers the UTF-8 bytes of a text and writes them as Base64, so that the result is text again;
 * decrypting takes the same steps backwards.
 */
#include "framework/Serialization/PrefsCipher.h"

// Written by cmake/PrefsSecrets.cmake, and visible to this source alone.
#include "PrefsSecrets.h"

namespace Olvane::Engine::Serialization
{

namespace
{

constexpr std::string_view PassPhrase = RAVELMOR_PREFS_PASSPHRASE;
constexpr TripleDes::InitializationVector CipherVector{RAVELMOR_PREFS_IV};

// An MD5 digest has 16 bytes however long the phrase is.
TripleDes::Key SecretKey()
{
    return Md5(PassPhrase);
}

} // namespace

PrefsCipher::PrefsCipher() : _cryptoProvider(SecretKey(), CipherVector) {}

std::string PrefsCipher::Encrypt(std::string_view text) const
{
    return Base64::Encode(_cryptoProvider.Encrypt(Utf8::ToBytes(text)));
}

std::string PrefsCipher::Decrypt(std::string_view stored) const
{
    return Utf8::ToText(_cryptoProvider.Decrypt(Base64::Decode(stored)));
}

} // namespace Olvane::Engine::Serialization
