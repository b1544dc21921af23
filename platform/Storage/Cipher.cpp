#include "platform/Storage/Cipher.h"

#include "platform/Core/Exceptions.h"

#include <openssl/err.h>
#include <openssl/evp.h>

namespace Olvane::Platform
{

namespace
{

/// Keeps OpenSSL from reading the machine's configuration, which may forbid these old algorithms, and from loading
/// tables that only slow the start.
void StartOpenSsl()
{
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS |
                            OPENSSL_INIT_NO_ADD_ALL_CIPHERS | OPENSSL_INIT_NO_ADD_ALL_DIGESTS,
                        nullptr);
}

void RequireSuccess(int result, const char* failure)
{
    if (result == 1)
        return;
    ERR_clear_error();
    throw Exception(failure);
}

} // namespace

Md5Digest Md5(std::string_view bytes)
{
    StartOpenSsl();
    Md5Digest digest{};
    RequireSuccess(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr),
                   "MD5 is not available.");
    return digest;
}

/// One direction of the cipher, keyed once.
class TripleDes::Transform
{
public:
    enum class Direction
    {
        Decrypt = 0,
        Encrypt = 1
    };

    Transform(const Key& key, const InitializationVector& vector, Direction direction)
    {
        RequireSuccess(EVP_CipherInit_ex(_context.get(), EVP_des_ede_ecb(), nullptr, key.data(), vector.data(),
                                         static_cast<int>(direction)),
                       "TripleDES is not available.");
    }

    Bytes Run(std::span<const std::uint8_t> input)
    {
        constexpr std::size_t BlockSize = 8;
        constexpr int SameDirection = -1;
        constexpr const char* Failure = "The bytes were not enciphered with this key.";

        Bytes output(input.size() + BlockSize);
        int length = 0;
        int lastLength = 0;
        EVP_CIPHER_CTX* context = _context.get();
        RequireSuccess(EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, nullptr, SameDirection), Failure);
        RequireSuccess(EVP_CipherUpdate(context, output.data(), &length, input.data(), static_cast<int>(input.size())),
                       Failure);
        RequireSuccess(EVP_CipherFinal_ex(context, output.data() + length, &lastLength), Failure);
        output.resize(static_cast<std::size_t>(length) + static_cast<std::size_t>(lastLength));
        return output;
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

TripleDes::TripleDes(const Key& key, const InitializationVector& vector)
{
    StartOpenSsl();
    _encryptor = std::make_shared<Transform>(key, vector, Transform::Direction::Encrypt);
    _decryptor = std::make_shared<Transform>(key, vector, Transform::Direction::Decrypt);
}

Bytes TripleDes::Encrypt(std::span<const std::uint8_t> plain) const
{
    return _encryptor->Run(plain);
}

Bytes TripleDes::Decrypt(std::span<const std::uint8_t> enciphered) const
{
    return _decryptor->Run(enciphered);
}

} // namespace Olvane::Platform
