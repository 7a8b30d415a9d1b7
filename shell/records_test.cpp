/*
 * Feeds literal JSON to the shell's record types and checks what comes out: defaults for missing
 * fields, tolerance of unknown keys, and refusal of wrong types with an error that names the
 * field. The last test leaves JSON aside and checks the build's enums and their names. The tests
 * share no state.
 */
#include <gtest/gtest.h>

#include "shell/build_settings.h"
#include "shell/catalog.h"
#include "shell/config.h"
#include "shell/models_data.h"

namespace explore {
namespace {

TEST(ItemRecords, HostItemReadsWithDefaultsAndUnknownKeys) {
  // "extra" and "future" are unknown at two depths, and both must be skipped without failing the
  // read.
  auto item = ParseRecord<Simulation>(
      R"({"name":"Faraday's law","type":"simulation","extra":[1],"meta":{"url":"faradays-law","isPortrait":true,
          "totalAnimations":3,"future":{"x":1}}})");
  ASSERT_TRUE(item);
  ASSERT_TRUE(item->meta);
  EXPECT_EQ(item->meta->url, "faradays-law");
  EXPECT_TRUE(item->meta->isPortrait);
  // Not in the text, so it takes its default.
  EXPECT_FALSE(item->meta->isReady);
  EXPECT_EQ(item->meta->totalAnimations, 3);
  EXPECT_EQ(ItemKindOf(item->type), ItemKind::Simulation);
  EXPECT_FALSE(ParseRecord<Simulation>(R"({"name":"x"})")->meta) << "a record without meta says so";

  std::string error;
  EXPECT_FALSE(ParseRecord<Simulation>(R"({"meta":{"isReady":"yes"}})", &error));
  // The message gives the dotted path to the field, so a bad value deep in a record can be found.
  EXPECT_EQ(error, "meta.isReady: expected bool, found string");
  // 3000000000 is above 2147483647, the largest 32-bit signed value; it must fail and not wrap to
  // a negative count.
  EXPECT_FALSE(ParseRecord<Simulation>(R"({"meta":{"totalAnimations":3000000000}})", &error));
  // Only the start of the message is compared, leaving its wording free.
  EXPECT_EQ(error.rfind("meta.totalAnimations", 0), 0u) << "32-bit whole numbers only";
}

TEST(ItemRecords, TypeIsComparedWithoutRegardToCase) {
  struct Case {
    const char* type;
    ItemKind kind;
  } cases[] = {{"Simulation", ItemKind::Simulation},
               {"SIMULATION", ItemKind::Simulation},
               {"3dmodel", ItemKind::Model3d},
               {"3DModel", ItemKind::Model3d},
               {"", ItemKind::Other},
               {"Simulations", ItemKind::Other},
               {"model", ItemKind::Other}};
  // The whole word must match: "Simulations" and "model" are near misses that fall to Other, as
  // does an empty type.
  for (auto& c : cases) EXPECT_EQ(ItemKindOf(c.type), c.kind) << c.type;
}

TEST(CatalogueRecords, AnswerTreeReadsAndMissingListsAreEmpty) {
  // This Root is the catalogue's; the models API has its own in the ModelViewer namespace. Each
  // subject here leaves out one of its two lists, and Class 10 leaves out its subjects.
  auto root = ParseRecord<Root>(R"({"responseData":{"grade":[
      {"className":"Class 9","isReady":true,"subjects":[
        {"subjectName":"Physics","simulations":[{"name":"A","type":"Simulation","meta":{"url":"a"}}]},
        {"subjectName":"Biology","models":[{"name":"Heart","type":"3dmodel"}]}]},
      {"className":"Class 10"}]}})");
  ASSERT_TRUE(root && root->responseData);
  auto& grades = root->responseData->grade;
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_EQ(grades[0].subjects[0].simulations[0].meta->url, "a");
  EXPECT_TRUE(grades[0].subjects[0].models.empty());
  EXPECT_TRUE(grades[0].subjects[1].simulations.empty());
  EXPECT_FALSE(grades[1].isReady);
  EXPECT_TRUE(grades[1].subjects.empty());
  EXPECT_FALSE(ParseRecord<Root>(R"({"other":1})")->responseData);
  // A missing list reads as empty, but an object in the place of a list fails the whole read.
  EXPECT_FALSE(ParseRecord<Root>(R"({"responseData":{"grade":{"className":"x"}}})"));
}

TEST(CatalogueRecords, ModelsAnswerAndConfigurationRead) {
  auto models = ParseRecord<ModelViewer::Root>(
      R"({"modelsResponse":[{"type":"GLB","name":"Heart","meta":{"url":"https://m/heart.glb","key":"k","isZoom":true}}]})");
  ASSERT_TRUE(models);
  ASSERT_EQ(models->modelsResponse.size(), 1u);
  EXPECT_EQ(models->modelsResponse[0].meta->url, "https://m/heart.glb");
  EXPECT_TRUE(models->modelsResponse[0].meta->isZoom);

  auto config = ParseRecord<Config>(R"({"catalogVersion":"1.2","failMessage":"Try again","sasKey":"sv=1"})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->catalogVersion, "1.2");
  EXPECT_EQ(config->androidVersion, "");
  // The dump writes every field in the record's own order, so sasKey comes first although the text
  // had it last, and unset fields appear as empty strings.
  EXPECT_EQ(DumpRecord(*config),
            R"({"sasKey":"sv=1","catalogVersion":"1.2","androidVersion":"","iOSVersion":"","androidStoreURL":"",)"
            R"("iOSStoreURL":"","failMessage":"Try again"})");
  // A number is not converted to text; the version must be quoted.
  EXPECT_FALSE(ParseRecord<Config>(R"({"catalogVersion":2})"));
}

TEST(BuildSettings, StoreBuildsAndNames) {
  // Walks the modes by number, so it relies on OVY being the last one and on values without gaps.
  // A mode added after OVY would go unchecked until this bound is moved.
  for (int m = 0; m <= static_cast<int>(AppMode::OVY); ++m) {
    auto mode = static_cast<AppMode>(m);
    bool store = mode == AppMode::Staging || mode == AppMode::Production || mode == AppMode::TeacherAppProduction ||
                 mode == AppMode::OVY;
    EXPECT_EQ(IsStoreBuild(mode), store) << EnumName(mode);
    // Each name must lead back to its own mode, so no two modes can share one.
    EXPECT_EQ(EnumFromName<AppMode>(EnumName(mode)), mode);
  }
  EXPECT_EQ(EnumName(NativeType::ReactNative), "ReactNative");
  EXPECT_EQ(EnumFromName<Domain>("QUMA"), Domain::QUMA);
  EXPECT_FALSE(EnumFromName<Orientation>("portrait")) << "names are exact";
}

}  // namespace
}  // namespace explore
