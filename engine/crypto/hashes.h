#pragma once
// Digests on OpenSSL's libcrypto, written as lower-case hexadecimal.

#include <string>
#include <string_view>

namespace engine::Hashes {

// 40 hexadecimal digits; empty when libcrypto fails.
std::string Sha1Hex(std::string_view bytes);
// 32 hexadecimal digits; empty when libcrypto fails.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine::Hashes
