/*
 * Packs small fixture items from start to finish and reads the resulting bundles back. The
 * PackItem tests take a fresh folder and the options for a fixture, change what they need, then
 * check entries, the asset table, the depfile or the error text. The last two tests cover pieces
 * on their own: the icon set's SVG output and the depfile's escaping. Time zone changes act on the
 * whole process, so the test that makes them removes TZ again before comparing.
 */
#include "tools/pack/item_packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/pack/art_sets.h"
#include "tools/pack/bundle_zip.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/pack_test_support.h"
#include "tools/pack/raster.h"

namespace explore::pack {
namespace {

using ::testing::HasSubstr;

// A missing entry is recorded as a failure but returns an empty string, so the calling test
// carries on.
std::string Entry(const std::filesystem::path& bundle, const std::string& name) {
  auto bytes = ReadBundleEntry(bundle, name);
  EXPECT_TRUE(bytes) << name;
  return bytes.value_or("");
}

void SetTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  // The C library keeps zone data of its own; tzset makes it reread TZ.
  tzset();
}

// Zip stores DOS times without a zone, so an entry time converted through local time would make
// the two bundles differ.
TEST(PackItem, GivesTheSameBytesEveryTimeAndInEveryTimeZone) {
  auto dir = FreshDir("out");
  SetTimeZone("UTC");
  PackItem(FixtureOptions("lab", dir / "first.bundle"));
  SetTimeZone("Asia/Karachi");
  PackItem(FixtureOptions("lab", dir / "second.bundle"));
  unsetenv("TZ");
  tzset();
  std::string first = ReadFileBytes(dir / "first.bundle");
  // Without this, two empty files would count as equal.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, ReadFileBytes(dir / "second.bundle"));
}

TEST(PackItem, WritesTheItemScenesAssetTableAndAssetsAtTwiceTheirSize) {
  auto dir = FreshDir("out");
  auto bundle = dir / "lab.bundle";
  PackItem(FixtureOptions("lab", bundle));

  auto item = nlohmann::json::parse(Entry(bundle, "item.json"));
  EXPECT_EQ(item["key"], "TinyLab");
  auto scene = nlohmann::json::parse(Entry(bundle, "scenes/scene.json"));
  EXPECT_EQ(scene["objects"][0]["children"][0]["components"][0]["sprite"], "art/coil.svg");  // names kept as written

  auto assets = nlohmann::json::parse(Entry(bundle, "assets.json"));
  struct Picture {
    const char* name;
    const char* entry;
    int width, height;
  };
  // Design sizes: coil 120×50, bulb 40×60, emoji 64 unless sized, icon 48.
  for (const Picture& picture : {Picture{"art/coil.svg", "images/item/art/coil.png", 240, 100},
                                 Picture{"kit:art/bulb.svg", "images/kit/art/bulb.png", 80, 120},
                                 Picture{"emoji:light-bulb", "images/emoji/light-bulb@64.png", 128, 128},
                                 Picture{"emoji:light-bulb@96", "images/emoji/light-bulb@96.png", 192, 192},
                                 Picture{"icon:refresh-rounded", "images/icon/refresh-rounded@48.png", 96, 96}}) {
    SCOPED_TRACE(picture.name);
    const auto& row = assets.at(picture.name);
    EXPECT_EQ(row["kind"], "image");
    EXPECT_EQ(row["entry"], picture.entry);
    EXPECT_EQ(row["scale"], 2);
    EXPECT_EQ(row["width"], picture.width);
    EXPECT_EQ(row["height"], picture.height);
    // The table is compared with the PNG itself, so a row cannot agree with the expectation while
    // the packed picture has another size.
    PixelSize size = PngSize(Entry(bundle, picture.entry));
    EXPECT_EQ(size.width, picture.width);
    EXPECT_EQ(size.height, picture.height);
  }
  for (const char* sound : {"sound:click", "sound:tune"}) {
    EXPECT_EQ(assets.at(sound)["kind"], "sound");
    // "OggS" is the mark that opens an Ogg page, and thus the file.
    EXPECT_EQ(Entry(bundle, assets.at(sound)["entry"]).substr(0, 4), "OggS");
  }
  EXPECT_EQ(assets.at("data/questions.json")["kind"], "data");
  EXPECT_EQ(Entry(bundle, "data/item/data/questions.json"),
            ReadFileBytes(TestData() / "items/lab/data/questions.json"));
  // 5 pictures + 2 sounds + 1 data file = 8 rows, one per spelling: emoji:light-bulb and
  // emoji:light-bulb@96 count separately.
  EXPECT_EQ(assets.size(), 8u);  // a reference and a listener target are not assets
}

TEST(PackItem, AFolderNamedWholePacksEachOfItsPicturesUnderItsOwnName) {
  auto dir = FreshDir("out");
  auto options = FixtureOptions("picture_folder", dir / "frames.bundle");
  options.depfile = dir / "frames.d";
  PackItem(options);
  auto assets = nlohmann::json::parse(Entry(options.output, "assets.json"));
  std::vector<std::string> names;
  for (const auto& [name, row] : assets.items()) {
    names.push_back(name);
    EXPECT_EQ(row["kind"], "image") << name;
  }
  // ElementsAre also checks order: nlohmann::json keeps keys sorted, and as text "10.svg" follows
  // "02.svg".
  EXPECT_THAT(names, testing::ElementsAre("art/frames/01.svg", "art/frames/02.svg", "art/frames/10.svg"))
      << "its own pictures only: no subfolder, no other file, no entry for the folder itself";
  // The folder is listed as an input of its own, since a picture added later is not among the
  // files already listed.
  EXPECT_THAT(ReadFileBytes(options.depfile), HasSubstr((TestData() / "items/picture_folder/art/frames").string()));

  for (const char* wrong : {"art/nothing/", "art/../frames/"}) {
    auto bad = FreshDir("bad");
    std::filesystem::copy(TestData() / "items/picture_folder", bad / "item", std::filesystem::copy_options::recursive);
    // Replaces the copied scene. The temporary stream is closed at the end of the statement, so
    // the file is complete before PackItem reads it.
    std::ofstream(bad / "item/scene.jsonnet")
        << "{ objects: [{ name: 'Figure', components: [{ type: 'Flipbook', frames: '" << wrong << "' }] }] }";
    auto badOptions = FixtureOptions("picture_folder", bad / "out.bundle");
    badOptions.itemDir = bad / "item";
    EXPECT_THROW(PackItem(badOptions), PackError) << wrong;
  }
}

// A data file may be a Jsonnet program (a table worked out from its rule): it is packed as the JSON it evaluates to,
// under the name the scene gives it, and the build follows its imports.
TEST(PackItem, ADataFileWrittenInJsonnetIsPackedAsWhatItEvaluatesTo) {
  auto dir = FreshDir("out");
  auto options = FixtureOptions("computed_data", dir / "computed.bundle");
  options.depfile = dir / "computed.d";
  PackItem(options);
  auto assets = nlohmann::json::parse(Entry(options.output, "assets.json"));
  const auto& row = assets.at("data/squares.jsonnet");
  EXPECT_EQ(row["kind"], "data");
  EXPECT_EQ(row["entry"], "data/item/data/squares.json");
  auto table = nlohmann::json::parse(Entry(options.output, "data/item/data/squares.json"));
  EXPECT_EQ(table, nlohmann::json::parse(R"([{"n": 1, "square": 1}, {"n": 2, "square": 4}, {"n": 3, "square": 9}])"));
  std::string depfile = ReadFileBytes(options.depfile);
  // An import is no asset, so it gets here through the files that the evaluation reports as read.
  EXPECT_THAT(depfile, HasSubstr((TestData() / "items/computed_data/data/rule.libsonnet").string()));
}

TEST(PackItem, DepfileListsEveryFileItRead) {
  auto dir = FreshDir("out");
  auto options = FixtureOptions("lab", dir / "lab.bundle");
  options.depfile = dir / "lab.d";
  PackItem(options);
  std::string depfile = ReadFileBytes(options.depfile);
  EXPECT_THAT(depfile, HasSubstr((dir / "lab.bundle").string() + ":"));
  // Covers the routes into the list: evaluated files and their imports, pictures, data, sound
  // recipes and the two icon set files.
  for (const char* file :
       {"items/lab/item.jsonnet", "items/lab/scene.jsonnet", "items/lab/parts/stage.libsonnet", "kit/kit.libsonnet",
        "items/lab/art/coil.svg", "kit/art/bulb.svg", "items/lab/data/questions.json", "kit/sounds/click.json",
        "kit/sounds/tune.json", "art-sets/fluent-emoji-flat/icons.json", "art-sets/material-symbols/icons.json"}) {
    EXPECT_THAT(depfile, HasSubstr((TestData() / file).string())) << file;
  }
}

TEST(PackItem, FailsNamingFileObjectAndField) {
  struct Case {
    const char* item;
    std::vector<std::string> parts;
  };
  // Each part must occur somewhere in the message. The Jsonnet fault has no object or field,
  // because evaluation fails before the scene can be searched.
  for (const Case& fault : std::vector<Case>{
           {"unknown_emoji", {"items/unknown_emoji/scene.jsonnet: Panel/Card: Image.sprite: ", "no-such-emoji"}},
           {"missing_svg", {"items/missing_svg/scene.jsonnet: Beaker: SpriteRenderer.sprite: ", "art/beaker.svg"}},
           {"drop_shadow", {"items/drop_shadow/scene.jsonnet: Lens: SpriteRenderer.sprite: ", "feDropShadow"}},
           {"unknown_sound", {"items/unknown_sound/scene.jsonnet: Bank: SoundBank.sounds[0].clip: ", "no-such-sound"}},
           {"bad_jsonnet",
            {"items/bad_jsonnet/scene.jsonnet: ", "items/bad_jsonnet/scene.jsonnet:1:47: expected a comma"}},
       }) {
    SCOPED_TRACE(fault.item);
    auto dir = FreshDir(fault.item);
    try {
      PackItem(FixtureOptions(fault.item, dir / "out.bundle"));
      ADD_FAILURE() << "packed without an error";
    } catch (const PackError& error) {
      for (const std::string& part : fault.parts) EXPECT_THAT(error.what(), HasSubstr(part));
    }
    // The bundle is written after every scene has been handled, so these faults leave nothing at
    // the output path.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bundle"));
  }
}

TEST(PackItem, RunsTheSchemaCheckWithThePackedAssets) {
  auto dir = FreshDir("out");
  auto options = FixtureOptions("lab", dir / "lab.bundle");
  std::vector<std::string> askedFor;
  options.validator = [&](const std::string& sceneJson, const std::string& fileName,
                          const std::function<bool(const std::string&)>& assetExists) -> std::vector<std::string> {
    // Called after the scene's assets are resolved, which is why the packed names are known and
    // the unused art/other.svg is not.
    EXPECT_TRUE(assetExists("art/coil.svg"));
    EXPECT_TRUE(assetExists("sound:click"));
    EXPECT_FALSE(assetExists("art/other.svg"));
    return {fileName + ": Stage/Coil: Quiz.questions: expected a list"};
  };
  EXPECT_THROW(
      {
        try {
          // EXPECT_THROW checks only the type, so the message is examined here and the error
          // thrown on for it.
          PackItem(options);
        } catch (const PackError& error) {
          EXPECT_THAT(error.what(), HasSubstr("items/lab/scene.jsonnet: Stage/Coil: Quiz.questions: expected a list"));
          throw;
        }
      },
      PackError);
  EXPECT_FALSE(std::filesystem::exists(options.output));
}

TEST(IconSet, BuildsStandaloneSvgFollowingAliases) {
  IconSet icons(TestData() / "art-sets", "material-symbols");
  auto plain = icons.Svg("refresh-rounded", 48, "#ffffff");
  ASSERT_TRUE(plain);
  // The width and height follow the requested 48 while the viewBox keeps the symbol's own 24
  // units, so the drawing scales up by 2.
  EXPECT_THAT(*plain, HasSubstr("width=\"48\" height=\"48\" viewBox=\"0 0 24 24\""));
  EXPECT_THAT(*plain, HasSubstr("color=\"#ffffff\""));
  auto flipped = icons.Svg("refresh-flipped", 48, "#ffffff");
  ASSERT_TRUE(flipped);
  // The alias resolves to a mirrored drawing: scale(-1 1) flips it left to right.
  EXPECT_THAT(*flipped, HasSubstr("scale(-1 1)"));
  EXPECT_FALSE(icons.Svg("no-such-icon", 48, "#ffffff"));
}

TEST(DepfileText, EscapesCharactersTheBuildToolReadsSpecially) {
  // The expected text is three lines: the target with a colon, then one input on each, with a
  // backslash ending every line but the last.
  EXPECT_EQ(DepfileText("out dir/a.bundle", {"a b.svg", "c$d#e"}),
            "out\\ dir/a.bundle: \\\n  a\\ b.svg \\\n  c$$d\\#e\n");
}

}  // namespace
}  // namespace explore::pack
