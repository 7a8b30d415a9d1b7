/*
 * Hashes a byte string with OpenSSL and spells the digest as text, two characters per byte.
 */
#include "tools/pack/digest.h"

#include <openssl/evp.h>

#include "tools/pack/pack_error.h"

namespace explore::pack {

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw PackError("SHA-256 failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: byte 0x0a becomes "0a", keeping its leading zero.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xf];
  }
  return hex;
}

}  // namespace explore::pack
