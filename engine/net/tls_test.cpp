// Certificates are always checked: a server with a certificate nobody vouches for is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"

namespace explore {
namespace {

// Writes a freshly made self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  X509* cert = X509_new();
  if (!key || !cert) return false;
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
  if (std::FILE* out = std::fopen(certFile.c_str(), "wb")) {
    ok = PEM_write_X509(out, cert) && ok;
    std::fclose(out);
  }
  if (std::FILE* out = std::fopen(keyFile.c_str(), "wb")) {
    ok = PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) && ok;
    std::fclose(out);
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

TEST(HttpClientTls, RefusesACertificateThatIsNotTrusted) {
  auto folder = std::filesystem::temp_directory_path() / ("explore_tls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem"));
  httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
  ASSERT_TRUE(server.is_valid());
  bool served = false;
  server.Get("/config.json", [&](const httplib::Request&, httplib::Response& res) {
    served = true;
    res.set_content("{}", "application/json");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  WorkerPool pool(1);
  HttpClient client(pool);
  std::optional<HttpResult> result;
  client.Get({.address = "https://127.0.0.1:" + std::to_string(port) + "/config.json"},
             [&](HttpResult r) { result = std::move(r); });
  EXPECT_TRUE(testing::PollUntil(pool, [&] { return result.has_value(); }));
  server.stop();
  thread.join();
  std::filesystem::remove_all(folder);

  ASSERT_TRUE(result);
  EXPECT_EQ(result->kind, HttpResultKind::ConnectionError);
  EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
  EXPECT_TRUE(result->body.empty());
  EXPECT_FALSE(served);
}

}  // namespace
}  // namespace explore
