// Digests and ciphers that the game's files and signatures use: MD5 and AES-128 in CBC mode with PKCS#7 padding.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Crypto {

// The 16-byte digest, and the same as 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
// SHA-256 as 64 lower-case hexadecimal digits (the asset cache's bundle check).
std::string Sha256Hex(std::string_view bytes);

// `key` and `iv` are 16 bytes each; anything else, or a wrong padding on decryption, gives nullopt.
std::optional<std::string> Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Hex(std::string_view bytes);

}  // namespace Crypto
