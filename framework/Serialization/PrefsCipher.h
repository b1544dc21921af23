#pragma once

#include "framework/Prelude.h"
#include "platform/Storage/Cipher.h"

#include <string>
#include <string_view>

namespace Olvane::Engine::Serialization
{

/// The enciphered form of a stored text: TripleDES under the digest of the build's pass phrase, written as Base64.
/// Only a build with the same pass phrase can read it.
class PrefsCipher
{
public:
    PrefsCipher();

    std::string Encrypt(std::string_view text) const;

    /// Throws for a text that this cipher did not make.
    std::string Decrypt(std::string_view stored) const;

private:
    TripleDes _cryptoProvider;
};

} // namespace Olvane::Engine::Serialization
