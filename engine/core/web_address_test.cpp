#include "engine/core/web_address.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithAHostAndNoWhiteSpace) {
  for (const char* good : {"https://play.example.org/app", "http://127.0.0.1:8080/x?y=1", "HTTPS://Example.org"})
    EXPECT_TRUE(IsWebAddress(good)) << good;
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "https://", "https:///x",
                          "http://host/a b", "https://host/\n", "/usr/bin/x", "market://details?id=1", "https:?x"})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace explore
