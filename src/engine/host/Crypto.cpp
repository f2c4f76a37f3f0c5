/*
 * Computes digests and AES-128-CBC through OpenSSL's EVP interface and writes bytes as hexadecimal
 * text. Digest serves both hash algorithms and Aes both cipher directions. Raw results are
 * std::string values that may contain zero bytes, so callers must go by size() and not treat them
 * as C strings.
 */
#include "engine/host/Crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr size_t kAesBlock = 16;

std::string Digest(const EVP_MD* md, std::string_view bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), out, &len, md, nullptr);
  return std::string(reinterpret_cast<char*>(out), len);
}

std::optional<std::string> Aes(bool encrypt, std::string_view in, std::string_view key, std::string_view iv) {
  if (key.size() != kAesBlock || iv.size() != kAesBlock) return std::nullopt;
  // The deleter frees the context on every return path below.
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  auto* k = reinterpret_cast<const unsigned char*>(key.data());
  auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string out(in.size() + kAesBlock, '\0');
  int n = 0, tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1)
    return std::nullopt;
  // Writes the padded last block, or on decryption checks and strips the padding. Decrypting the
  // 16 bytes made from 5 gives n = 0 and tail = 5.
  if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(n + tail));
  return out;
}

}  // namespace

namespace Crypto {

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Md5Hex(std::string_view bytes) { return Hex(Md5(bytes)); }
std::string Sha256Hex(std::string_view bytes) { return Hex(Digest(EVP_sha256(), bytes)); }

std::optional<std::string> Aes128CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(true, plain, key, iv);
}

std::optional<std::string> Aes128CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(false, cipher, key, iv);
}

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, so that both indexes stay within 0 to 15: byte 0xAF gives 10 and 15, "af".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace Crypto
