#pragma once

#include "platform/Storage/Encodings.h"

#include <array>
#include <memory>

namespace Olvane::Platform
{

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(std::string_view bytes);

/// Two-key TripleDES in ECB mode with PKCS#7 padding. It keeps casual editors out and is no security.
class TripleDes
{
public:
    using Key = std::array<std::uint8_t, 16>;
    using InitializationVector = std::array<std::uint8_t, 8>;

    /// The vector is handed to the cipher, but in this mode it has no effect.
    explicit TripleDes(const Key& key, const InitializationVector& vector = {});

    Bytes Encrypt(std::span<const std::uint8_t> plain) const;

    /// Throws `Exception` when the length or the padding shows that this key did not make the bytes.
    Bytes Decrypt(std::span<const std::uint8_t> enciphered) const;

private:
    class Transform;

    std::shared_ptr<Transform> _encryptor;
    std::shared_ptr<Transform> _decryptor;
};

} // namespace Olvane::Platform
