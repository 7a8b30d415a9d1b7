/*
 * Hashes bytes through OpenSSL's EVP interface. The two free functions feed the incremental class,
 * in one piece or block by block, and Hex turns the raw digest into text.
 */
#include "engine/net/digest.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace explore {
namespace {

EVP_MD_CTX* Ctx(void* p) { return static_cast<EVP_MD_CTX*>(p); }

std::string Hex(const unsigned char* bytes, unsigned length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  // High half first: the byte 0xBA becomes "ba".
  for (unsigned i = 0; i < length; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

}  // namespace

Sha256::Sha256() : context(EVP_MD_CTX_new()) {
  if (!context || EVP_DigestInit_ex(Ctx(context), EVP_sha256(), nullptr) != 1) {
    // A constructor that throws gets no destructor call, so the context is freed here; freeing
    // null does nothing.
    EVP_MD_CTX_free(Ctx(context));
    throw std::runtime_error("SHA-256 is not available");
  }
}

Sha256::~Sha256() { EVP_MD_CTX_free(Ctx(context)); }

void Sha256::Add(std::string_view bytes) { EVP_DigestUpdate(Ctx(context), bytes.data(), bytes.size()); }

std::string Sha256::FinishHex() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  EVP_DigestFinal_ex(Ctx(context), digest.data(), &length);
  // A finished context takes no more bytes until it is initialised again.
  EVP_DigestInit_ex(Ctx(context), EVP_sha256(), nullptr);
  return Hex(digest.data(), length);
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 sha;
  sha.Add(bytes);
  return sha.FinishHex();
}

std::optional<std::string> Sha256FileHex(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Sha256 sha;
  std::array<char, 64 * 1024> block;
  while (in) {
    in.read(block.data(), block.size());
    // The last read usually comes up short and sets the fail bit, yet its gcount() bytes still
    // belong to the file.
    sha.Add(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())));
  }
  if (in.bad()) return std::nullopt;
  return sha.FinishHex();
}

bool IsSha256Hex(std::string_view text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace explore
