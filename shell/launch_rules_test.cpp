/*
 * Pins the launch rules down with literal inputs and results, including hostile keys and
 * addresses, rounding ties and answers that are cut short or are not JSON.
 */
#include "shell/launch_rules.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(LaunchRules, SceneKeysKeepOnlyLettersAndDigits) {
  EXPECT_EQ(CleanSceneKey("Bio-Cell_Lab 01"), "BioCellLab01");
  // Dots and slashes go, so a key cannot carry a path.
  EXPECT_EQ(CleanSceneKey("../../etc/passwd"), "etcpasswd");
  EXPECT_EQ(CleanSceneKey(""), "");
}

TEST(LaunchRules, SizesAreMebibytesRoundedHalfToEven) {
  constexpr std::uint64_t kMiB = 1024 * 1024;
  EXPECT_EQ(SizeText(kMiB * 13 / 4, kMiB * 25 / 2), "3.25mb / 12.5mb");
  // 0.125 goes down to the even 0.12 and 0.375 goes up to the even 0.38. Both are needed: rounding
  // halves up would fail the first, rounding them down the second.
  EXPECT_DOUBLE_EQ(DownloadMegabytes(kMiB / 8), 0.12);
  EXPECT_DOUBLE_EQ(DownloadMegabytes(kMiB * 3 / 8), 0.38);
  EXPECT_EQ(SizeText(0, kMiB), "0mb / 1mb");
}

TEST(LaunchRules, TheCatalogueVersionIsOnePathSegment) {
  EXPECT_EQ(CatalogAddress("https://s.example/c/", AppMode::QA, "2.1"),
            "https://s.example/c/explore-by-zuf/QA/Android/catalog_2.1.json");
  // The dots stay, but with the slashes escaped ".." is not a segment of its own, and "?" and "#"
  // cannot start a query or fragment.
  EXPECT_EQ(CatalogAddress("https://s.example/c/", AppMode::Dev, "1/../../x?y#z"),
            "https://s.example/c/explore-by-zuf/Dev/Android/catalog_1%2F..%2F..%2Fx%3Fy%23z.json");
}

TEST(LaunchRules, OnlyWebAndStoreAddressesOpen) {
  for (const char* good : {"https://play.example/app", "http://x.example/", "market://details?id=app"})
    EXPECT_TRUE(IsOpenableStoreAddress(good)) << good;
  // "https:" has an allowed scheme with nothing after it; "app" has no scheme at all.
  for (const char* bad : {"file:///etc/passwd", "intent://x", "javascript:alert(1)", "", "https:", "app"})
    EXPECT_FALSE(IsOpenableStoreAddress(bad)) << bad;
}

TEST(LaunchRules, TheAccessQueryNeverReachesTheLog) {
  const char* secret = "si=Read-Access&sv=2022-11-02&sr=c&sig=AbC%2Bd";
  std::string good = std::string(R"({"sasKey":")") + secret + R"(","failMessage":"x"})";
  std::string cut = std::string(R"({"sasKey" : ")") + secret;  // a cut answer does not parse
  // Here the secret sits in an address, with no sasKey field to find it by, so the address and
  // signature masks must remove it.
  std::string page = std::string("<html><a href=\"https://s.example/c.json?") + secret + "\">retry</a></html>";
  for (const std::string& text : {good, cut, page}) {
    std::string logged = LoggableConfigText(text);
    EXPECT_EQ(logged.find("sig="), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Read-Access"), std::string::npos) << logged;
  }
  // The exact match shows that the text around the secret is left as it was.
  EXPECT_EQ(LoggableConfigText(good), R"({"sasKey":"***","failMessage":"x"})");
}

TEST(LaunchRules, AFailedLaunchAlwaysHasAText) {
  Config config;
  EXPECT_EQ(LaunchFailureText(true, std::nullopt), kSomethingWentWrong);
  // A default Config has an empty failMessage, which counts as having none.
  EXPECT_EQ(LaunchFailureText(true, config), kSomethingWentWrong);
  config.failMessage = "Try again";
  EXPECT_EQ(LaunchFailureText(true, config), "Try again");
  EXPECT_EQ(LaunchFailureText(false, config), kNoInternet);
}

TEST(LaunchRules, OrientationTable) {
  auto table = ParseOrientationTable(R"({"FaradaysLaw":"landscape","Quiz":"portrait","Odd":"sideways"})");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->at("FaradaysLaw"), Orientation::Landscape);
  EXPECT_EQ(table->at("Quiz"), Orientation::Portrait);
  // An unknown orientation loses its own entry without spoiling the rest of the table.
  EXPECT_EQ(table->count("Odd"), 0u);
  EXPECT_FALSE(ParseOrientationTable("<html>"));
}

}  // namespace
}  // namespace explore
