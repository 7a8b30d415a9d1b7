/*
 * Checks the catalogue rules on hand-made items and JSON texts, with no scene, network or shell.
 * The cases cover which items open, which builds fetch, how bad or partial answers are read, and
 * how addresses are joined.
 */
#include "shell/browser/catalogue_rules.h"

#include <gtest/gtest.h>

namespace explore::ExploreByZUF {
namespace {

// The flags run ready, dev, QA, staging, production, so Item(true, false, true, false, false) is
// ready and flagged for QA alone.
Simulation Item(bool ready, bool dev, bool qa, bool staging, bool production) {
  Simulation item{.name = "Lab", .type = "Simulation"};
  item.meta = Meta{.isReady = ready, .isDev = dev, .isQA = qa, .isStaging = staging, .isProduction = production};
  return item;
}

TEST(CatalogueRules, ASimulationOpensOnlyWhenReadyAndFlaggedForTheBuild) {
  // Dev has three rows: its own flag opens, all the other flags without it do not, and its flag
  // without readiness does not.
  struct Case {
    AppMode build;
    Simulation item;
    bool opens;
  } cases[] = {
      {AppMode::Dev, Item(true, true, false, false, false), true},
      {AppMode::Dev, Item(true, false, true, true, true), false},
      {AppMode::Dev, Item(false, true, true, true, true), false},
      {AppMode::QA, Item(true, false, true, false, false), true},
      {AppMode::TeacherAppQA, Item(true, false, true, false, false), true},
      {AppMode::Staging, Item(true, false, false, true, false), true},
      {AppMode::Production, Item(true, false, false, false, true), true},
      {AppMode::TeacherAppProduction, Item(true, false, false, false, true), true},
      {AppMode::TeacherAppProduction, Item(true, true, true, true, false), false},
      {AppMode::OVY, Item(true, false, false, false, false), true},
      {AppMode::OVY, Item(false, true, true, true, true), false},
      {AppMode::Editor, Item(true, true, true, true, true), false},
  };
  for (auto& c : cases) EXPECT_EQ(CanOpenSimulation(c.item, c.build), c.opens) << EnumName(c.build);
}

TEST(CatalogueRules, AnItemWithoutMetaNeverOpens) {
  Simulation bare{.name = "Lab", .type = "Simulation"};
  // OVY is the loosest build, needing only readiness, so a refusal here comes from the missing
  // meta.
  EXPECT_FALSE(CanOpenSimulation(bare, AppMode::OVY));
  EXPECT_FALSE(CanOpenModel(bare));
  EXPECT_TRUE(CanOpenModel(Item(true, false, false, false, false)));
}

TEST(CatalogueRules, OnlyDeveloperAndTestBuildsFetch) {
  // The two loops together name all eight modes, so moving a mode across the split fails here.
  for (AppMode m : {AppMode::Editor, AppMode::Dev, AppMode::QA, AppMode::TeacherAppQA})
    EXPECT_TRUE(FetchesCatalogue(m)) << EnumName(m);
  for (AppMode m : {AppMode::Staging, AppMode::Production, AppMode::TeacherAppProduction, AppMode::OVY})
    EXPECT_FALSE(FetchesCatalogue(m)) << EnumName(m);
}

TEST(CatalogueRules, AnswersWithoutDataAreRefusedAndMissingListsReadEmpty) {
  std::string error;
  // In turn: a web page, no text, JSON cut short, a missing key, a null value, and a list replaced
  // by text.
  for (const char* bad : {"<html><body>Sign in</body></html>", "", R"({"responseData":)", R"({"other":1})",
                          R"({"responseData":null})", R"({"responseData":{"grade":"many"}})"}) {
    EXPECT_FALSE(ReadCatalogueAnswer(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // B has no isReady, which reads as false, and its subject lacks both item lists; C's null
  // subjects must still parse.
  auto data = ReadCatalogueAnswer(
      R"({"responseData":{"grade":[{"className":"A","isReady":true},{"className":"B","subjects":[{"subjectName":"Physics"}]},
          {"className":"C","isReady":true,"subjects":null}]}})");
  ASSERT_TRUE(data);
  EXPECT_EQ(ReadyGrades(*data), (std::vector<int>{0, 2}));
  EXPECT_TRUE(data->grade[0].subjects.empty());
  EXPECT_TRUE(data->grade[1].subjects[0].simulations.empty());
  EXPECT_TRUE(data->grade[1].subjects[0].models.empty());
  // Class B is not ready yet can be chosen: the lookup checks positions only. Addresses are
  // compared because the result must point into `data`, not at a copy.
  EXPECT_EQ(ChosenSubject(*data, 1, 0), &data->grade[1].subjects[0]);
  EXPECT_EQ(ChosenSubject(*data, 1, 1), nullptr);
  // Three classes take positions 0 to 2, so 3 is the first outside.
  EXPECT_EQ(ChosenSubject(*data, 3, 0), nullptr);
  EXPECT_EQ(ChosenGrade(*data, -1), nullptr);
}

TEST(CatalogueRules, ARelativeCatalogueAddressIsReadFromTheStore) {
  EXPECT_EQ(CatalogueAddress("explore-by-zuf/api/catalog.json", "http://127.0.0.1:8/"),
            "http://127.0.0.1:8/explore-by-zuf/api/catalog.json");
  EXPECT_EQ(CatalogueAddress("https://api.example/catalog", "http://127.0.0.1:8/"), "https://api.example/catalog");
  // Empty must not become the bare store address.
  EXPECT_EQ(CatalogueAddress("", "http://127.0.0.1:8/"), "");
  EXPECT_EQ(BuildTypeText(AppMode::QA), "Build Type\nQA");
}

}  // namespace
}  // namespace explore::ExploreByZUF
