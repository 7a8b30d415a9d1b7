/*
 * Packs three fixture lessons into a fresh folder, writes a store from them and reads the result
 * back from disk, so the tests check the files themselves and not what the writer holds in memory.
 * Every test starts from the same options, changes what it needs and only then calls WriteStore,
 * since the fixture does not write a store itself. Several tests depend on the order in which the
 * fixture adds its bundles. Two tests write a second time over the first store, which covers
 * rebuilding in place as well as a clean build.
 */
#include "tools/pack/store_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/pack/bundle_zip.h"
#include "tools/pack/digest.h"
#include "tools/pack/pack_error.h"
#include "tools/pack/pack_test_support.h"

namespace explore::pack {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// Malformed JSON makes parse throw, and GoogleTest reports the escaped exception as a failure of
// the running test.
Json ReadJson(const fs::path& path) { return Json::parse(ReadFileBytes(path)); }

class StoreWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = FreshDir("store");
    // The order matters to the tests below: PortraitQuiz is at the front of the bundle list and
    // HiddenLab at the back. It also differs from key order, so the catalogue test can tell sorted
    // rows from rows left in input order.
    for (const char* item : {"portrait_quiz", "lab", "hidden_lab"}) {
      // The packed file is named after the fixture, not after the item's key: lab.bundle holds the
      // item whose key is TinyLab. The store has to take its file names from the keys.
      fs::path bundle = dir_ / "packed" / (std::string(item) + ".bundle");
      PackItem(FixtureOptions(item, bundle));
      options_.bundles.push_back(bundle);
    }
    options_.output = dir_ / "store";
    // Neither value is the default ("Dev" and "1"), so a path or field that ignored the options
    // would not match what the tests expect.
    options_.mode = "QA";
    options_.catalogVersion = "2.1";
  }

  fs::path dir_;
  StoreOptions options_;
};

TEST_F(StoreWriter, CatalogueListsEveryBundleWithItsDigestAndSize) {
  WriteStore(options_);
  fs::path folder = options_.output / "explore-by-zuf/QA/Android";
  Json catalog = ReadJson(folder / "catalog_2.1.json");
  EXPECT_EQ(catalog["catalogVersion"], "2.1");
  const Json& bundles = catalog["bundles"];
  ASSERT_EQ(bundles.size(), 3u);
  std::vector<std::string> keys;
  for (const Json& row : bundles) {
    keys.push_back(row["key"]);
    std::string bytes = ReadFileBytes(folder / row["file"].get<std::string>());
    EXPECT_EQ(row["sha256"], Sha256Hex(bytes)) << row["key"];
    EXPECT_EQ(row["size"], bytes.size()) << row["key"];
  }
  // The input order was PortraitQuiz, TinyLab, HiddenLab; the rows come out sorted by key, which
  // also makes index 2 below TinyLab.
  EXPECT_EQ(keys, (std::vector<std::string>{"HiddenLab", "PortraitQuiz", "TinyLab"}));
  EXPECT_EQ(bundles[2]["file"], "TinyLab.bundle");
  // The bundle is copied byte for byte and only its name changes, from lab.bundle to
  // TinyLab.bundle.
  EXPECT_EQ(ReadFileBytes(folder / "TinyLab.bundle"), ReadFileBytes(dir_ / "packed/lab.bundle"));

  // The whole file is compared, so it must hold the hex digest alone: even a trailing newline
  // would fail here. The digest covers the catalogue's exact bytes on disk, so the catalogue may
  // not be reformatted after hashing.
  EXPECT_EQ(ReadFileBytes(folder / "catalog_2.1.hash"), Sha256Hex(ReadFileBytes(folder / "catalog_2.1.json")));
  // The orientation table is listed apart from the bundles, under a fixed key, with a digest of
  // its own.
  const Json& table = catalog["assets"][0];
  EXPECT_EQ(table["key"], "OrientationsContainer");
  EXPECT_EQ(table["sha256"], Sha256Hex(ReadFileBytes(folder / table["file"].get<std::string>())));
}

TEST_F(StoreWriter, OrientationTableComesFromEveryItem) {
  WriteStore(options_);
  Json orientations = ReadJson(options_.output / "explore-by-zuf/QA/Android/orientations.json");
  // HiddenLab is present here although the catalogue browser's answer leaves it out: the table
  // covers items whether or not they are offered.
  EXPECT_EQ(orientations,
            Json::parse(R"({"HiddenLab": "portrait", "PortraitQuiz": "portrait", "TinyLab": "landscape"})"));
}

TEST_F(StoreWriter, ApiAnswerGroupsListedItemsByGradeAndSubject) {
  WriteStore(options_);
  Json answer = ReadJson(options_.output / "explore-by-zuf/api/catalog.json");
  const Json& grades = answer["responseData"]["grade"];
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_EQ(grades[0]["className"], "Class 3");
  EXPECT_EQ(grades[0]["isReady"], true);
  EXPECT_EQ(grades[0]["subjects"][0]["subjectName"], "English");
  EXPECT_EQ(grades[1]["className"], "Class 9");
  const Json& physics = grades[1]["subjects"][0];
  EXPECT_EQ(physics["subjectName"], "Physics");
  ASSERT_EQ(physics["simulations"].size(), 1u);  // the unlisted lab is packed but not offered
  const Json& lab = physics["simulations"][0];
  EXPECT_EQ(lab["name"], "Tiny lab");
  EXPECT_EQ(lab["type"], "Simulation");
  EXPECT_EQ(lab["meta"]["url"], "TinyLab");
  EXPECT_EQ(lab["meta"]["isPortrait"], false);
  EXPECT_EQ(lab["meta"]["isReady"], true);
  // No list of models is set in this test, yet the field must still be an array and not null or
  // absent.
  EXPECT_TRUE(physics["models"].is_array());
}

TEST_F(StoreWriter, ModelsAreListedUnderTheirSubjectAndInTheModelsApi) {
  options_.models = dir_ / "models.jsonnet";
  // The list puts chemistry before physics, and the checks below expect the opposite order in both
  // answers, so neither may simply follow the file. No GLB or panorama is created, so listing a
  // model must not require its files to exist.
  WriteFileBytes(options_.models, R"([
    { name: 'Water molecule', model: 'water', sky: 'meadow', subject: 'chemistry', grade: 9, totalAnimations: 3 },
    { name: 'Atom', model: 'atom', sky: 'space', subject: 'physics', grade: 9, isZoom: false },
  ])");
  WriteStore(options_);
  Json answer = ReadJson(options_.output / "explore-by-zuf/api/catalog.json");
  // Index 0 is Class 3, which comes from the quiz; both models have grade 9 and so join the Class
  // 9 entry at index 1.
  const Json& subjects = answer["responseData"]["grade"][1]["subjects"];
  ASSERT_EQ(subjects.size(), 2u);
  EXPECT_EQ(subjects[0]["subjectName"], "Physics");
  ASSERT_EQ(subjects[0]["models"].size(), 1u);
  EXPECT_EQ(subjects[0]["models"][0]["type"], "3dmodel");
  EXPECT_EQ(subjects[0]["models"][0]["meta"]["isZoom"], false);
  // A subject with models and no lessons is listed too.
  EXPECT_EQ(subjects[1]["subjectName"], "Chemistry");
  EXPECT_TRUE(subjects[1]["simulations"].empty());
  const Json& water = subjects[1]["models"][0]["meta"];
  EXPECT_EQ(water["url"], "explore-by-zuf/public/models/water.glb");
  EXPECT_EQ(water["skyboxUrl"], "explore-by-zuf/public/panoramas/meadow.png");
  Json models = ReadJson(options_.output / "explore-by-zuf/api/models.json");
  ASSERT_EQ(models["modelsResponse"].size(), 2u);
  EXPECT_EQ(models["modelsResponse"][0]["name"], "Atom");
  EXPECT_EQ(models["modelsResponse"][1]["type"], "GLB");
  EXPECT_EQ(models["modelsResponse"][1]["meta"]["totalAnimations"], 3);

  // A name that would leave the public folder, or an unknown subject, stops the build.
  WriteFileBytes(options_.models, R"([{ name: 'X', model: '../x', sky: 's', subject: 'physics', grade: 9 }])");
  EXPECT_THROW(WriteStore(options_), PackError);
  // The model name is acceptable this time, so the subject is the only reason left for the throw.
  WriteFileBytes(options_.models, R"([{ name: 'X', model: 'x', sky: 's', subject: 'alchemy', grade: 9 }])");
  EXPECT_THROW(WriteStore(options_), PackError);
}

TEST_F(StoreWriter, ConfigurationNamesTheCatalogueVersionAndCarriesNoAccessQuery) {
  options_.androidVersion = "1.0.4";
  WriteStore(options_);
  Json config = ReadJson(options_.output / "explore-by-zuf/config.json");
  for (const char* key :
       {"sasKey", "catalogVersion", "androidVersion", "iOSVersion", "androidStoreURL", "iOSStoreURL", "failMessage"}) {
    // On this non-const object, a missing key yields null, so an absent field fails the check with
    // its name in the message.
    EXPECT_TRUE(config[key].is_string()) << key;
  }
  EXPECT_EQ(config["sasKey"], "");
  EXPECT_EQ(config["catalogVersion"], "2.1");
  EXPECT_EQ(config["androidVersion"], "1.0.4");
  EXPECT_FALSE(config["failMessage"].get<std::string>().empty());
}

TEST_F(StoreWriter, RemovesBundlesOfItemsThatAreGone) {
  WriteStore(options_);
  fs::path gone = options_.output / "explore-by-zuf/QA/Android/PortraitQuiz.bundle";
  // Without this check, the later absence could also mean that the bundle had never been written.
  ASSERT_TRUE(fs::exists(gone));
  // The first entry is the portrait quiz, following the order in SetUp.
  options_.bundles.erase(options_.bundles.begin());
  WriteStore(options_);
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(fs::exists(options_.output / "explore-by-zuf/QA/Android/TinyLab.bundle"));
}

TEST_F(StoreWriter, BuiltInScenesAreInTheOrientationTableOnly) {
  options_.builtIn.push_back(options_.bundles.back());  // HiddenLab, as if the program carried it
  options_.bundles.pop_back();
  WriteStore(options_);
  fs::path folder = options_.output / "explore-by-zuf/QA/Android";
  EXPECT_EQ(ReadJson(folder / "catalog_2.1.json")["bundles"].size(), 2u);
  EXPECT_FALSE(fs::exists(folder / "HiddenLab.bundle"));
  EXPECT_EQ(ReadJson(folder / "orientations.json")["HiddenLab"], "portrait");
}

TEST_F(StoreWriter, RefusesTwoItemsWithOneKey) {
  options_.bundles.push_back(options_.bundles.front());
  // A plain try block is used because the message matters too: it must name the key that clashes.
  // Reaching the line after WriteStore means that nothing was thrown.
  try {
    WriteStore(options_);
    ADD_FAILURE() << "wrote a store with a duplicate key";
  } catch (const PackError& error) {
    EXPECT_THAT(error.what(), HasSubstr("\"PortraitQuiz\" is also the key of"));
  }
}

}  // namespace
}  // namespace explore::pack
