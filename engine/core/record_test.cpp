/*
 * Checks reading and writing of records through their declared field lists, using small types that
 * cover the supported kinds of field. Text goes through ParseRecord, and the tests look at the
 * resulting fields or at the path named in the error. DumpRecord's output is compared as exact
 * text, so changing the order of a RECORD list breaks these tests.
 */
#include "engine/core/record.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

enum class Shade { Light, Dark };

struct Inner {
  bool on = false;
  int count = 0;
};
// Stands in the type's own namespace because the field list is found by argument-dependent lookup.
RECORD(Inner, on, count);

struct Outer {
  std::string name;
  float scale = 1.5f;
  // One element of value 0, not an empty list, so that a kept default can be told from a list that
  // was emptied.
  std::vector<int> marks{0};
  std::optional<Inner> inner;
  std::vector<Inner> list;
  Shade shade = Shade::Light;
};
RECORD(Outer, name, scale, marks, inner, list, shade);

TEST(Records, MissingKeysKeepDeclaredDefaultsAndUnknownKeysAreIgnored) {
  // Covers an unknown key, a partly filled inner record, a null list, and the missing scale and
  // marks, which keep 1.5 and {0}.
  auto r = ParseRecord<Outer>(R"({"zzz":{"deep":[1,2]},"name":"A","inner":{"count":3},"list":null})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->name, "A");
  EXPECT_EQ(r->scale, 1.5f);
  EXPECT_EQ(r->marks, std::vector<int>{0});
  ASSERT_TRUE(r->inner);
  EXPECT_FALSE(r->inner->on);
  EXPECT_EQ(r->inner->count, 3);
  EXPECT_TRUE(r->list.empty());
  EXPECT_FALSE(ParseRecord<Outer>("{}")->inner) << "an absent record stays absent";
}

TEST(Records, WrongTypesAreRefusedNamingThePath) {
  struct Case {
    const char* text;
    // A part of the message that must appear. It is empty for the cut-off JSON text, where any
    // message will do.
    const char* error;
  } cases[] = {
      {R"({"name":3})", "name: expected string, found number"},
      {R"({"scale":"big"})", "scale: expected number, found string"},
      {R"({"marks":[1,2.5]})", "marks[1]: expected whole number, found number"},
      {R"({"marks":[1e12]})", "marks[0]: expected whole number"},
      {R"({"marks":{}})", "marks: expected array, found object"},
      {R"({"inner":{"on":"yes"}})", "inner.on: expected bool, found string"},
      {R"({"list":[{"count":1},{"count":true}]})", "list[1].count: expected whole number, found bool"},
      {R"({"inner":[]})", "inner: expected object, found array"},
      {R"([])", "record: expected object, found array"},
      {R"({"name":)", ""},
  };
  // Paths grow on the way down, so the second list item's bad count is reported as list[1].count.
  // 1e12 is whole but is refused for lying outside the int range.
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseRecord<Outer>(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Records, DeepNestingIsRefusedEvenUnderAnUnknownKey) {
  // The whole text is parsed before any field is looked up, so ignoring a key does not exempt its
  // value from the parser's depth limit.
  std::string deep = R"({"zzz":)" + std::string(100, '[') + std::string(100, ']') + "}";
  std::string error;
  EXPECT_FALSE(ParseRecord<Outer>(deep, &error));
  EXPECT_NE(error.find("deep"), std::string::npos) << error;
}

TEST(Records, WritingFollowsDeclaredOrderAndReadsBack) {
  Outer o;
  o.name = "B";
  o.marks = {4, 5};
  o.inner = Inner{true, 2};
  o.list = {Inner{}, Inner{false, 7}};
  o.shade = Shade::Dark;
  std::string text = DumpRecord(o);
  // The enumeration is written as its number, and 1.5 is exact in binary, so the text can be
  // compared literally.
  EXPECT_EQ(text, R"({"name":"B","scale":1.5,"marks":[4,5],"inner":{"on":true,"count":2},)"
                  R"("list":[{"on":false,"count":0},{"on":false,"count":7}],"shade":1})");
  // Fields are looked up by name, so the order of keys in the input does not matter.
  auto back = ParseRecord<Outer>(R"({"shade":1,"list":[{"count":7,"on":false}],"name":"B"})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->shade, Shade::Dark);
  EXPECT_EQ(back->list[0].count, 7);
  EXPECT_EQ(DumpRecord(*ParseRecord<Outer>(text)), text);
}

struct Words {
  IntKeyedMap<std::vector<int>> cells;
};
RECORD(Words, cells);

TEST(Records, IntegerKeyedObjectsKeepTheFileOrderAndRefuseOtherKeys) {
  // The order 2, 1, 10 is sorted neither as numbers nor as text, so sorting the keys anywhere
  // would show.
  auto w = ParseRecord<Words>(R"({"cells":{"2":[5,6],"1":[3],"10":[]}})");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cells.Size(), 3u);
  EXPECT_EQ(w->cells.entries[0].first, 2);
  EXPECT_EQ(w->cells.entries[2].first, 10);
  ASSERT_TRUE(w->cells.Find(2));
  EXPECT_EQ(*w->cells.Find(2), (std::vector<int>{5, 6}));
  EXPECT_FALSE(w->cells.Find(4));
  EXPECT_EQ(DumpRecord(*w), R"({"cells":{"2":[5,6],"1":[3],"10":[]}})");

  // Covers names that are not fully a number, an empty name, a key too large for int, a bad value
  // under a good key, and an array in place of the object.
  for (const char* bad : {R"({"cells":{"one":[1]}})", R"({"cells":{"1x":[1]}})", R"({"cells":{"":[1]}})",
                          R"({"cells":{"1":"a"}})", R"({"cells":[1]})", R"({"cells":{"99999999999":[1]}})"}) {
    std::string error;
    EXPECT_FALSE(ParseRecord<Words>(bad, &error)) << bad;
    EXPECT_NE(error.find("cells"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace explore
