/*
 * Checks the digests against published values, the file form against the in-memory form, and the
 * test for digest text.
 */
#include "engine/net/digest.h"

#include <gtest/gtest.h>

#include <fstream>

namespace explore {
namespace {

TEST(Sha256, MatchesKnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256, OfAFileEqualsOfItsBytes) {
  auto file = std::filesystem::temp_directory_path() / "explore_digest_test.bin";
  // 200000 bytes fill three blocks of 65536 and leave 3392, so both full and partial reads are
  // covered.
  std::string bytes(200000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary) << bytes;
  EXPECT_EQ(Sha256FileHex(file), Sha256Hex(bytes));
  std::filesystem::remove(file);
  EXPECT_EQ(Sha256FileHex(file), std::nullopt);
}

TEST(Sha256, RecognisesHexDigests) {
  EXPECT_TRUE(IsSha256Hex(Sha256Hex("x")));
  EXPECT_TRUE(IsSha256Hex("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
  EXPECT_FALSE(IsSha256Hex("../../etc/passwd"));
  // 65 digits: the length must match exactly, not merely suffice.
  EXPECT_FALSE(IsSha256Hex(Sha256Hex("x") + "0"));
}

}  // namespace
}  // namespace explore
