#pragma once
// The catalogue browser's rules, as plain functions: which builds fetch, which classes are listed, which items can
// be opened, and how the catalogue API's answer is read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/build_settings.h"
#include "shell/catalog.h"

namespace explore::ExploreByZUF {

// Store builds have no in-app browser fetch.
bool FetchesCatalogue(AppMode buildFor);

// `apiUrl` as it is when absolute, else under the content store's address.
std::string CatalogueAddress(const std::string& apiUrl, const std::string& storeBase);

// The answer's `responseData`; absent (with the reason) when the text does not parse or has none. Missing lists
// read as empty.
std::optional<ResponseData> ReadCatalogueAnswer(std::string_view text, std::string* error = nullptr);

// Positions in `data.grade` of the classes that are ready, in list order.
std::vector<int> ReadyGrades(const ResponseData& data);

// The chosen class and subject; null when an index points outside its list.
const Grade* ChosenGrade(const ResponseData& data, int classIndex);
const Subject* ChosenSubject(const ResponseData& data, int classIndex, int subjectIndex);

// A simulation can be clicked when it is ready and the build's own flag is set; an `Editor` build opens none and
// an `OVY` build every ready one. An item without `meta` is listed but never opens.
bool CanOpenSimulation(const Simulation& item, AppMode buildFor);
// A 3D model needs only to be ready.
bool CanOpenModel(const Simulation& item);

// "Build Type" over the build mode's name, for the class list.
std::string BuildTypeText(AppMode buildFor);

}  // namespace explore::ExploreByZUF
