#include "tests/blob_store/shared_access.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <ctime>
#include <stdexcept>
#include <vector>

namespace explore::testing {
namespace {

std::string Base64(const unsigned char* bytes, int size) {
  std::vector<unsigned char> out(4 * ((size + 2) / 3) + 1);
  int written = EVP_EncodeBlock(out.data(), bytes, size);
  return std::string(reinterpret_cast<char*>(out.data()), written);
}

std::string FromBase64(const std::string& text) {
  std::vector<unsigned char> out(3 * text.size() / 4 + 1);
  int written =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) throw std::invalid_argument("the account key is not base64");
  // EVP_DecodeBlock counts the padding as zero bytes.
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --written;
  return std::string(reinterpret_cast<char*>(out.data()), written);
}

// The signature over `text`: base64 of HMAC-SHA256 keyed with the decoded account key.
std::string Sign(const std::string& key, const std::string& text) {
  std::string secret = FromBase64(key);
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &size);
  return Base64(mac, static_cast<int>(size));
}

std::string Escape(const std::string& value) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string IsoTime(Clock::time_point time) {
  std::time_t seconds = Clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string AccountWriteQuery(Clock::time_point expiry, const std::string& key) {
  const std::string permissions = "rwlc", services = "b", types = "sco", end = IsoTime(expiry);
  // Fields in the order the store signs them: account, permissions, services, resource types, start, expiry, IP,
  // protocol, version, encryption scope, each followed by a line break.
  std::string text = std::string(kDevAccount) + "\n" + permissions + "\n" + services + "\n" + types + "\n\n" + end +
                     "\n\n\n" + kSasVersion + "\n\n";
  return "sv=" + std::string(kSasVersion) + "&ss=" + services + "&srt=" + types + "&sp=" + permissions +
         "&se=" + Escape(end) + "&sig=" + Escape(Sign(key, text));
}

std::string ContainerQuery(const std::string& container, const std::string& permissions, Clock::time_point expiry,
                           const std::string& key) {
  const std::string end = IsoTime(expiry);
  const std::string resource = "/blob/" + std::string(kDevAccount) + "/" + container;
  // Permissions, start, expiry, resource, identifier, IP, protocol, version, resource kind, snapshot time,
  // encryption scope and the five response headers, one a line.
  std::string text = permissions + "\n\n" + end + "\n" + resource + "\n\n\n\n" + kSasVersion + "\nc\n\n\n\n\n\n\n";
  return "sv=" + std::string(kSasVersion) + "&sr=c&sp=" + permissions + "&se=" + Escape(end) +
         "&sig=" + Escape(Sign(key, text));
}

}  // namespace explore::testing
