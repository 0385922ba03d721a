/*
 * Turns data into hexadecimal digests through one shared OpenSSL helper, and wraps that library's
 * constant-time comparison and its random source, with a failed digest or random call thrown as an
 * exception.
 */
#include "engine/base/Digest.h"

#include "engine/base/Encoding.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace rollgrave::inline engine {

namespace {

std::string digestHex(const EVP_MD* algorithm, std::string_view data) {
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("the digest algorithm is not available");
    }
    return encodeHex({digest, size});
}

} // namespace

std::string md5Hex(std::string_view data) {
    return digestHex(EVP_md5(), data);
}

std::string sha256Hex(std::string_view data) {
    return digestHex(EVP_sha256(), data);
}

bool equalInConstantTime(std::string_view first, std::string_view second) {
    // The sizes must match first, since CRYPTO_memcmp reads the same number of bytes from both.
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    // Without this check a failure would hand out the zeros that the vector starts with.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random source is not available");
    }
    return bytes;
}

} // namespace rollgrave::inline engine
