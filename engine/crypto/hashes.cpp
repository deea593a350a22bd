/*
 * Hashes a byte range with libcrypto and spells the digest out as text; the two public functions
 * share one helper and differ in the algorithm they hand it.
 */
#include "engine/crypto/hashes.h"

#include <openssl/evp.h>

namespace engine::Hashes {

namespace {

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!kind || EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr) != 1) return {};
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f becomes "3f".
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }
std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }

}  // namespace engine::Hashes
