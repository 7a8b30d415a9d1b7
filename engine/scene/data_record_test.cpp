/*
 * Checks that ReadDataRecord shares one record among equal texts, reads a changed text anew and
 * lets the oldest records go.
 */
#include "engine/scene/data_record.h"

#include <gtest/gtest.h>

namespace explore {
namespace {

struct Table {
  std::vector<int> rows;
};
RECORD(Table, rows);

TEST(DataRecord, ReadOnceForTheSameTextAndAgainForAnother) {
  DataFile first{"data/table.json", R"({"rows": [1, 2, 3]})"};
  DataFile reloaded = first;  // a restart's new asset of the same file
  auto a = ReadDataRecord<Table>(first);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->rows, (std::vector<int>{1, 2, 3}));
  // Compares pointers, not rows: the second read must give back the kept record itself.
  EXPECT_EQ(ReadDataRecord<Table>(reloaded), a);

  DataFile changed{"data/table.json", R"({"rows": [4]})"};
  auto b = ReadDataRecord<Table>(changed);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->rows, (std::vector<int>{4}));
  EXPECT_EQ(a->rows.size(), 3u) << "a record read before is never changed";

  std::string error;
  EXPECT_FALSE(ReadDataRecord<Table>(DataFile{"data/table.json", R"({"rows": "none"})"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadDataRecord<Table>(first), a) << "a file that did not read leaves the kept ones alone";
}

TEST(DataRecord, KeepsOnlyTheLatestFew) {
  auto read = [](int n) {
    return ReadDataRecord<Table>(DataFile{"data/n.json", "{\"rows\": [" + std::to_string(n) + "]}"});
  };
  auto oldest = read(0);
  // Texts 1 to 8 fill all eight places and push out 0, whatever the other test left in the list
  // the two share.
  for (int n = 1; n <= static_cast<int>(kKeptDataRecords); ++n) read(n);
  // The old record is still owned here, so a new one cannot have its address by chance.
  EXPECT_NE(read(0), oldest) << "the oldest was let go";
  auto latest = read(100);
  EXPECT_EQ(read(100), latest);
}

}  // namespace
}  // namespace explore
