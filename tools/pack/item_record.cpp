/*
 * Turns the text of one item record into an ItemRecord, or stops with a PackError at the first
 * thing that does not fit. ParseItemRecord refuses unknown fields before it reads a value, then
 * checks the known ones in turn, so a record with several mistakes reports one per run. Scene
 * files are told apart by SceneName, which also gives the name a scene has inside the bundle.
 */
#include "tools/pack/item_record.h"

#include <nlohmann/json.hpp>
#include <set>

#include "tools/pack/pack_error.h"

namespace explore::pack {

const std::vector<Subject> kSubjects = {
    {"physics", "Physics"},     {"chemistry", "Chemistry"},
    {"biology", "Biology"},     {"mathematics", "Mathematics"},
    {"english", "English"},     {"urdu", "Urdu"},
    {"computing", "Computing"}, {"general_knowledge", "General Knowledge"},
};

namespace {

// Has to list each field ParseItemRecord reads: a name left out here is refused as unknown before
// its own check runs.
const std::set<std::string> kFields = {"key", "title", "subject", "grade", "orientation", "listed", "scenes"};

[[noreturn]] void Fail(const std::string& fileName, const std::string& field, const std::string& message) {
  throw PackError(Where(fileName, "", field, message));
}

// The result refers into `item` and must not outlive it. The contains test comes first because
// operator[] on a const object has no defined result for an absent key.
const nlohmann::json& Required(const nlohmann::json& item, const std::string& field, const std::string& fileName) {
  if (!item.contains(field)) Fail(fileName, field, "required");
  return item[field];
}

std::string RequiredString(const nlohmann::json& item, const std::string& field, const std::string& fileName) {
  const nlohmann::json& value = Required(item, field, fileName);
  if (!value.is_string() || value.get<std::string>().empty()) Fail(fileName, field, "expected a text");
  return value.get<std::string>();
}

}  // namespace

ItemRecord ParseItemRecord(const std::string& json, const std::string& fileName) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object
  // either, so the next check catches bad syntax as well as a top-level list or number.
  nlohmann::json item = nlohmann::json::parse(json, nullptr, false);
  if (!item.is_object()) throw PackError(fileName + ": the item is not an object");
  for (const auto& [field, value] : item.items()) {
    if (!kFields.count(field)) Fail(fileName, field, "unknown field");
  }

  ItemRecord record;
  record.key = RequiredString(item, "key", fileName);
  for (char c : record.key) {
    if (!std::isalnum(static_cast<unsigned char>(c))) Fail(fileName, "key", "only letters and digits are allowed");
  }
  record.title = RequiredString(item, "title", fileName);
  record.subject = RequiredString(item, "subject", fileName);
  bool known = false;
  for (const Subject& subject : kSubjects) known = known || record.subject == subject.id;
  if (!known) Fail(fileName, "subject", "\"" + record.subject + "\" is not a subject");

  const nlohmann::json& grade = Required(item, "grade", fileName);
  // The type is tested before get<int>, which would cut 5.5 down to 5 and would throw the JSON
  // library's own exception for a text.
  if (!grade.is_number_integer() || grade.get<int>() < kMinGrade || grade.get<int>() > kMaxGrade) {
    Fail(fileName, "grade",
         "expected a whole number from " + std::to_string(kMinGrade) + " to " + std::to_string(kMaxGrade));
  }
  record.grade = grade.get<int>();

  std::string orientation = RequiredString(item, "orientation", fileName);
  if (orientation != "portrait" && orientation != "landscape") {
    Fail(fileName, "orientation", "expected \"portrait\" or \"landscape\"");
  }
  record.portrait = orientation == "portrait";

  if (item.contains("listed")) {
    if (!item["listed"].is_boolean()) Fail(fileName, "listed", "expected true or false");
    record.listed = item["listed"].get<bool>();
  }

  const nlohmann::json& scenes = Required(item, "scenes", fileName);
  if (!scenes.is_array() || scenes.empty()) Fail(fileName, "scenes", "expected a list of scene files");
  std::set<std::string> names;
  for (const auto& scene : scenes) {
    if (!scene.is_string()) Fail(fileName, "scenes", "expected a list of scene files");
    std::string file = scene.get<std::string>();
    // The empty test must precede front(), which is undefined on an empty string. Refusing a
    // leading dot also keeps out ".jsonnet" itself, whose scene name would be empty.
    if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file.empty() ||
        file.front() == '.' || !file.ends_with(".jsonnet")) {
      Fail(fileName, "scenes", "\"" + file + "\" must be a .jsonnet file of the item's folder");
    }
    if (!names.insert(SceneName(file)).second) Fail(fileName, "scenes", "\"" + file + "\" is listed twice");
    record.scenes.push_back(file);
  }
  return record;
}

// "intro.jsonnet" has 13 characters and loses the last 8, giving "intro"; a name without the
// suffix comes back unchanged.
std::string SceneName(const std::string& sceneFile) {
  static constexpr std::string_view kSuffix = ".jsonnet";
  return sceneFile.ends_with(kSuffix) ? sceneFile.substr(0, sceneFile.size() - kSuffix.size()) : sceneFile;
}

}  // namespace explore::pack
