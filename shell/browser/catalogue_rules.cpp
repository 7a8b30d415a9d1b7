/*
 * Answers the browser's questions without keeping state: it turns API text into a ResponseData,
 * picks classes and subjects from it by position, and decides which items may open.
 * ServerController uses the fetching and parsing functions, the panels the rest.
 */
#include "shell/browser/catalogue_rules.h"

#include "engine/core/json.h"

namespace explore::ExploreByZUF {

bool FetchesCatalogue(AppMode buildFor) { return !IsStoreBuild(buildFor); }

std::string CatalogueAddress(const std::string& apiUrl, const std::string& storeBase) {
  // An empty address stays empty, which Fetch reports as missing; otherwise the two parts are
  // joined with no slash added.
  if (apiUrl.empty() || apiUrl.find("://") != std::string::npos) return apiUrl;
  return storeBase + apiUrl;
}

std::optional<ResponseData> ReadCatalogueAnswer(std::string_view text, std::string* error) {
  std::string why;
  auto root = ParseRecord<Root>(text, &why);
  if (!root) {
    // A parser that gives no reason still leaves the caller with a text to show.
    if (error) *error = why.empty() ? "the answer is not JSON" : why;
    return std::nullopt;
  }
  if (!root->responseData) {
    if (error) *error = "the answer has no responseData";
    return std::nullopt;
  }
  return std::move(*root->responseData);
}

std::vector<int> ReadyGrades(const ResponseData& data) {
  std::vector<int> ready;
  // With A and C ready but B not, this gives {0, 2}: positions in the full list, as ChosenGrade
  // expects.
  for (size_t i = 0; i < data.grade.size(); ++i)
    if (data.grade[i].isReady) ready.push_back(static_cast<int>(i));
  return ready;
}

const Grade* ChosenGrade(const ResponseData& data, int classIndex) {
  if (classIndex < 0 || static_cast<size_t>(classIndex) >= data.grade.size()) return nullptr;
  // Points into `data`, so it holds only while that list is unchanged.
  return &data.grade[static_cast<size_t>(classIndex)];
}

const Subject* ChosenSubject(const ResponseData& data, int classIndex, int subjectIndex) {
  const Grade* grade = ChosenGrade(data, classIndex);
  if (!grade || subjectIndex < 0 || static_cast<size_t>(subjectIndex) >= grade->subjects.size()) return nullptr;
  return &grade->subjects[static_cast<size_t>(subjectIndex)];
}

bool CanOpenSimulation(const Simulation& item, AppMode buildFor) {
  if (!item.meta || !item.meta->isReady) return false;
  const Meta& m = *item.meta;
  switch (buildFor) {
    case AppMode::Editor:
      return false;
    case AppMode::Dev:
      return m.isDev;
    case AppMode::QA:
    case AppMode::TeacherAppQA:
      return m.isQA;
    case AppMode::Staging:
      return m.isStaging;
    case AppMode::Production:
    case AppMode::TeacherAppProduction:
      return m.isProduction;
    case AppMode::OVY:
      return true;
  }
  // Reached only by a value outside the cases above, which opens nothing.
  return false;
}

bool CanOpenModel(const Simulation& item) { return item.meta && item.meta->isReady; }

std::string BuildTypeText(AppMode buildFor) { return "Build Type\n" + std::string(EnumName(buildFor)); }

}  // namespace explore::ExploreByZUF
