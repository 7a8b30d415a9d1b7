/*
 * Feeds text through Parse, reads it by key and index and prints it back with Dump, so parsing,
 * lookup and output are checked together.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

TEST(JsonValues, ParseKeepsKeyOrderAndDumpsItBack) {
  auto j = Json::Parse(R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
  ASSERT_TRUE(j);
  EXPECT_EQ(j->Dump(), R"({"b":1,"a":[true,null,"x"],"c":{"d":2.5}})");
  EXPECT_EQ((*j)["a"][2].AsString(), "x");
  EXPECT_TRUE((*j)["missing"]["deeper"].IsNull());
  EXPECT_EQ((*j)["c"]["d"].AsNumber(), 2.5);
}

TEST(JsonValues, RefusesMalformedAndDeepText) {
  std::string error;
  for (const char* bad : {"", "{", "[1,]", "{\"a\":}", "nul", "1e999"}) {
    EXPECT_FALSE(Json::Parse(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
  // The brackets balance, so only the depth limit can refuse them: 200 levels against the default
  // of 64.
  std::string deep(200, '[');
  deep += std::string(200, ']');
  EXPECT_FALSE(Json::Parse(deep, &error));
  EXPECT_NE(error.find("deep"), std::string::npos);
}

TEST(JsonValues, SetKeepsPositionAndEscapesStrings) {
  Json o = Json::MakeObject();
  o.Set("x", 1);
  o.Set("y", "a\"b\n");
  // Setting x again replaces 1 with 2 in its first slot, so x still prints before y.
  o.Set("x", 2);
  EXPECT_EQ(o.Dump(), R"({"x":2,"y":"a\"b\n"})");
}

}  // namespace
}  // namespace explore
