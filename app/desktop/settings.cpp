/*
 * Turns a JSON settings file into the shell's build settings in two steps. LoadAppSettings
 * overwrites only the defaults that the file names and stops at the first member it cannot accept,
 * leaving the reason in error; ToShellSettings then maps the checked names to enum values.
 * ParseWindowSize stands apart and reads the text of --size. Nothing is kept between calls.
 */
#include "app/desktop/settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/format.h"
#include "engine/core/json.h"

namespace explore {

namespace {
constexpr const char* kModes[] = {
    "Editor", "Dev", "QA", "Staging", "Production", "TeacherAppQA", "TeacherAppProduction", "OVY"};
constexpr const char* kHosts[] = {"WebGL", "Android", "iOS", "ReactNative"};
constexpr const char* kDomains[] = {"ZUF", "QUMA", "JIX"};

template <size_t N>
bool OneOf(const std::string& v, const char* const (&names)[N]) {
  for (const char* n : names)
    if (v == n) return true;
  return false;
}
}  // namespace

// Members are stored as they are met, so after a false return out may already hold those that came
// before the bad one. error must point to a string, since each failure writes to it.
bool LoadAppSettings(const std::string& file, AppSettings& out, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "cannot read the settings file " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  auto json = Json::Parse(text.str(), &why);
  if (!json || !json->IsObject()) {
    *error = file + " is not a JSON object" + (why.empty() ? "" : ": " + why);
    return false;
  }
  // One row for each text setting: its key, the field it fills and the names it may take. A null
  // names pointer marks free text.
  struct Text {
    const char* key;
    std::string* field;
    const char* const* names;
    size_t count;
  } texts[] = {{"contentFolderMode", &out.contentFolderMode, kModes, std::size(kModes)},
               {"buildMode", &out.buildMode, kModes, std::size(kModes)},
               {"hostKind", &out.hostKind, kHosts, std::size(kHosts)},
               {"androidVersion", &out.androidVersion, nullptr, 0},
               {"domain", &out.domain, kDomains, std::size(kDomains)},
               {"contentEndpoint", &out.contentEndpoint, nullptr, 0},
               {"configAddress", &out.configAddress, nullptr, 0}};
  for (auto& [key, value] : json->MembersRef()) {
    // Handled ahead of the table, whose rows take text only. Zero passes; -1 or a quoted "64" is
    // refused.
    if (key == "cacheLimitMegabytes") {
      if (!value.IsNumber() || value.AsNumber() < 0) {
        *error = file + ": cacheLimitMegabytes must be a number of megabytes";
        return false;
      }
      out.cacheLimitMegabytes = value.AsNumber();
      continue;
    }
    Text* t = nullptr;
    for (auto& candidate : texts)
      if (key == candidate.key) t = &candidate;
    if (!t) {
      *error = file + ": unknown setting " + key;
      return false;
    }
    if (!value.IsString()) {
      *error = file + ": " + key + " must be text";
      return false;
    }
    // Free text counts as known from the start and skips the loop. A listed setting must equal one
    // of its names exactly: "Dev" passes, "dev" does not.
    bool known = !t->names;
    for (size_t i = 0; t->names && i < t->count; ++i) known |= value.StringRef() == t->names[i];
    if (!known) {
      *error = file + ": " + key + " has no value " + value.StringRef();
      return false;
    }
    *t->field = value.StringRef();
  }
  return true;
}

ShellSettings ToShellSettings(const AppSettings& settings) {
  ShellSettings shell;
  // A name the enum does not know falls back to a default here instead of failing; reporting wrong
  // names is LoadAppSettings' work.
  shell.addressableFrom = EnumFromName<AppMode>(settings.contentFolderMode).value_or(AppMode::Dev);
  shell.buildFor = EnumFromName<AppMode>(settings.buildMode).value_or(AppMode::Dev);
  shell.nativeType = EnumFromName<NativeType>(settings.hostKind).value_or(NativeType::Android);
  shell.androidVersion = settings.androidVersion;
  shell.contentEndpoint = settings.contentEndpoint;
  // An empty endpoint stays empty, because main takes that as the sign to serve its own store.
  if (!shell.contentEndpoint.empty() && shell.contentEndpoint.back() != '/') shell.contentEndpoint += '/';
  shell.configAddress = settings.configAddress;
  shell.cacheLimitMegabytes = static_cast<float>(settings.cacheLimitMegabytes);
  return shell;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto w = ParseInteger(text.substr(0, x)), h = ParseInteger(text.substr(x + 1));
  // Both bounds are inclusive. "1280x720" splits at index 4 into 1280 and 720 and passes;
  // "1280x100" fails on its height. The outputs are written only after this check, so a refusal
  // leaves the caller's values as they were.
  if (!w || !h || *w < 200 || *h < 200 || *w > 8192 || *h > 8192) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

}  // namespace explore
