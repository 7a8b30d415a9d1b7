/*
 * Checks the two free functions for addresses and catalogues on literal text, without a network or
 * a cache.
 */
#include "shell/content/content_road.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(AccessQuery, GoesOnlyToTheContentStoresOwnContentRequests) {
  const std::string store = "https://store.example/explore-by-zuf/config.json";
  // The first three rows gain the query, and the upper-case host keeps its spelling because only
  // the comparison is lower-cased. The other four come back unchanged: another host, another
  // scheme, an ending that is not listed, and a query already present.
  struct Case {
    const char* address;
    const char* expected;
  } cases[] = {
      {"https://store.example/a/catalog_1.json", "https://store.example/a/catalog_1.json?sv=1&sig=x"},
      {"https://STORE.example/a/k.bundle", "https://STORE.example/a/k.bundle?sv=1&sig=x"},
      {"https://store.example/a/c.hash", "https://store.example/a/c.hash?sv=1&sig=x"},
      {"https://other.example/a/k.bundle", "https://other.example/a/k.bundle"},
      {"http://store.example/a/k.bundle", "http://store.example/a/k.bundle"},
      {"https://store.example/model.glb", "https://store.example/model.glb"},
      {"https://store.example/a.json?already=1", "https://store.example/a.json?already=1"},
  };
  for (auto& c : cases) EXPECT_EQ(AppendAccessQuery(c.address, store, "sv=1&sig=x"), c.expected) << c.address;
}

TEST(Catalog, RowsResolveBesideTheCatalogueAndUnsafeRowsAreSkipped) {
  // One of the three rows survives: the second has ".." in its file and the third an empty key.
  auto rows = ParseCatalog(R"({"bundles":[
      {"key":"FaradaysLaw","file":"faradays_law.bundle","sha256":"ab","size":10},
      {"key":"Evil","file":"../../etc/passwd","sha256":"cd","size":1},
      {"key":"","file":"x.bundle","sha256":"ef","size":1}]})",
                           "http://127.0.0.1:5/explore-by-zuf/Dev/Android/catalog_1.json");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows["FaradaysLaw"].address, "http://127.0.0.1:5/explore-by-zuf/Dev/Android/faradays_law.bundle");
  // Text that is not JSON yields no rows rather than an error.
  EXPECT_TRUE(ParseCatalog("<html>sign in</html>", "x").empty());
}

}  // namespace
}  // namespace explore
