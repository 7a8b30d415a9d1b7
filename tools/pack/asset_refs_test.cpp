/*
 * Checks how strings from a scene are told apart as asset names and how each use is located. The
 * first two tests feed single strings to ParseAssetName and separate three outcomes: a parsed
 * name, no value for ordinary text, and a PackError for an asset form written wrongly. The other
 * two run FindAssetUses over small scene documents, checking which strings are picked up, how
 * their object path and field are spelled, and what prefix an error carries.
 */
#include "tools/pack/asset_refs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

using ::testing::HasSubstr;

TEST(ParseAssetName, RecognisesEachForm) {
  struct Case {
    const char* text;
    AssetSource source;
    const char* path;
    int size;
  };
  for (const Case& form : {Case{"art/coil.svg", AssetSource::ItemFile, "art/coil.svg", 0},
                           Case{"data/questions.json", AssetSource::ItemFile, "data/questions.json", 0},
                           Case{"kit:art/bulb.svg", AssetSource::KitFile, "art/bulb.svg", 0},
                           Case{"emoji:light-bulb", AssetSource::Emoji, "light-bulb", 64},
                           Case{"emoji:cat@96", AssetSource::Emoji, "cat", 96},
                           Case{"icon:refresh-rounded", AssetSource::Icon, "refresh-rounded", 48},
                           Case{"sound:music-calm", AssetSource::Sound, "music-calm", 0},
                           Case{"clips/worm.jsonnet", AssetSource::Storyboard, "clips/worm.jsonnet", 0}}) {
    SCOPED_TRACE(form.text);
    auto name = ParseAssetName(form.text);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->source, form.source);
    EXPECT_EQ(name->path, form.path);
    EXPECT_EQ(name->designSize, form.size);
  }
  // Near misses give no value and do not throw: "artwork/coil.svg" lacks the exact prefix "art/",
  // and the last string has "art/x" only at its end, after other words.
  for (const char* text : {"Stage/Coil", "Speed", "", "artwork/coil.svg", "The answer is art/x"}) {
    EXPECT_FALSE(ParseAssetName(text)) << text;
  }
}

TEST(ParseAssetName, RefusesNamesThatLeaveTheirFolderOrAreMalformed) {
  for (const char* text : {"art/../../secret.svg", "kit:/etc/passwd", "kit:../x.svg", "data//x.json", "art/.hidden",
                           "art/a\\b.svg", "emoji:Cat", "emoji:cat@0", "emoji:cat@x", "icon:", "sound:../click",
                           "sound:click@2", "clips/../worm.jsonnet", "clips/worm.ogv"}) {
    EXPECT_THROW(ParseAssetName(text), PackError) << text;
  }
}

TEST(FindAssetUses, NamesObjectPathAndFieldAndSkipsNamesReferencesAndTargets) {
  const std::string scene = R"({"objects": [
    {"name": "art/not-an-asset.svg", "tag": "emoji:not-either", "children": [
      {"name": "Card", "components": [
        {"type": "Image", "sprite": "emoji:cat", "target": {"$ref": "art/x.svg"}},
        {"type": "Quiz", "cards": [{"picture": "art/a.svg"}, {"picture": "art/b.svg"}],
         "onDone": {"$call": {"target": "art/t", "method": "Show", "arg": "sound:win"}}}
      ]}
    ]}
  ]})";
  auto uses = FindAssetUses(scene, "scene.jsonnet");
  // Four uses in document order: the emoji, the two card pictures, then the sound in the call's
  // argument. The object name, the tag, the $ref and the call's target are skipped although they
  // look like assets. ASSERT stops here on a wrong count, before the indexing below.
  ASSERT_EQ(uses.size(), 4u);
  EXPECT_EQ(uses[0].name, "emoji:cat");
  EXPECT_EQ(uses[0].objectPath, "art/not-an-asset.svg/Card");
  EXPECT_EQ(uses[0].field, "Image.sprite");
  EXPECT_EQ(uses[2].field, "Quiz.cards[1].picture");
  EXPECT_EQ(uses[3].name, "sound:win");
  EXPECT_EQ(uses[3].field, "Quiz.onDone.$call.arg");
}

TEST(FindAssetUses, ReportsAMalformedNameWhereItIs) {
  const std::string scene =
      R"({"objects": [{"name": "Stage", "children": [{"name": "Lens", "components": [{"type": "SpriteRenderer", "sprite": "art/../lens.svg"}]}]}]})";
  try {
    FindAssetUses(scene, "optics/scene.jsonnet");
    // Reached only if nothing was thrown.
    ADD_FAILURE() << "accepted a path outside the item";
  } catch (const PackError& error) {
    EXPECT_THAT(error.what(), HasSubstr("optics/scene.jsonnet: Stage/Lens: SpriteRenderer.sprite: "));
  }
}

}  // namespace
}  // namespace explore::pack
