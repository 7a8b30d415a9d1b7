#include "engine/net/redact.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(RedactAddress, DropsQueriesAndUserInformation) {
  struct Case {
    const char* address;
    const char* shown;
  };
  const Case cases[] = {
      {"https://store.example/explore-by-zuf/config.json?si=Read-Access&sv=2022-11-02&sr=c&sig=abc%2B",
       "https://store.example/explore-by-zuf/config.json"},
      {"https://user:secret@host.example/a/b?x=1", "https://host.example/a/b"},
      {"https://user@host.example:8443/a", "https://host.example:8443/a"},
      {"https://host.example/a@b/c?d", "https://host.example/a@b/c"},
      {"http://127.0.0.1:5000/scene_abc.bundle#frag", "http://127.0.0.1:5000/scene_abc.bundle"},
      {"https://host.example", "https://host.example"},
      {"https://a:b@host.example?sig=1", "https://host.example"},
      {"folder/file.json?sig=1", "folder/file.json"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactAddress(c.address), c.shown) << c.address;
}

TEST(MaskSecret, HidesEveryOccurrence) {
  EXPECT_EQ(MaskSecret(R"({"sasKey":"sv=1&sig=K","x":"sv=1&sig=K"})", "sv=1&sig=K"), R"({"sasKey":"***","x":"***"})");
  EXPECT_EQ(MaskSecret("<html>not json</html>", "sig=K"), "<html>not json</html>");
  EXPECT_EQ(MaskSecret("abc", ""), "abc");
  EXPECT_EQ(MaskSecret("aaaa", "aa"), "******");
}

TEST(RedactAddressesIn, CutsTheQueryOfEveryAddressInAText) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"GET https://store.example/a/config.json?sv=1&sig=abc failed", "GET https://store.example/a/config.json failed"},
      {"\"url\":\"http://h/x.bundle?sig=1\",\"b\":\"https://u:p@h/y#f\"",
       "\"url\":\"http://h/x.bundle\",\"b\":\"https://h/y\""},
      {"no address here? none", "no address here? none"},
      {"<a href=https://h/p?q=1>x</a>", "<a href=https://h/p>x</a>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactAddressesIn(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace explore
