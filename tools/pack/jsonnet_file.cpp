/*
 * Runs libjsonnet over one file and returns the JSON text with the files that went into it.
 * EvaluateJsonnetFile reads the main file itself; libjsonnet then calls ImportFile for imports,
 * handing back the ImportContext in which both record what they read.
 */
#include "tools/pack/jsonnet_file.h"

extern "C" {
#include <libjsonnet.h>
}

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/pack/pack_error.h"

namespace explore::pack {
namespace {

struct ImportContext {
  JsonnetVm* vm = nullptr;
  std::vector<std::filesystem::path> importDirs;
  // A set, so a file imported from several places appears once and the list comes out in path
  // order, whatever order the imports ran in.
  std::set<std::filesystem::path> filesRead;
};

// libjsonnet frees the buffers an import callback returns, so they must come from its own
// allocator. The extra byte holds the terminating zero.
char* CopyToJsonnet(JsonnetVm* vm, const std::string& text) {
  char* copy = jsonnet_realloc(vm, nullptr, text.size() + 1);
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

char* ImportFile(void* ctx, const char* base, const char* rel, char** foundHere, int* success) {
  auto* context = static_cast<ImportContext*>(ctx);
  // An absolute `rel` replaces the left side of the join, so it is tried as it stands.
  std::vector<std::filesystem::path> candidates{std::filesystem::path(base) / rel};
  for (const auto& dir : context->importDirs) candidates.push_back(dir / rel);
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    std::string text;
    if (!ReadWholeFile(candidate, text)) continue;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(candidate);
    context->filesRead.insert(absolute);
    *foundHere = CopyToJsonnet(context->vm, absolute.string());
    *success = 1;
    return CopyToJsonnet(context->vm, text);
  }
  *success = 0;
  // With success at 0, libjsonnet takes the returned text as the error message.
  return CopyToJsonnet(context->vm, std::string("cannot find import '") + rel + "'");
}

}  // namespace

JsonnetResult EvaluateJsonnetFile(const std::filesystem::path& file,
                                  const std::vector<std::filesystem::path>& importDirs, const std::string& displayName,
                                  const std::filesystem::path& displayRoot) {
  std::string source;
  if (!ReadWholeFile(file, source)) throw PackError(displayName + ": cannot read the file");

  ImportContext context;
  context.vm = jsonnet_make();
  context.importDirs = importDirs;
  jsonnet_import_callback(context.vm, &ImportFile, &context);

  std::filesystem::path absolute = std::filesystem::weakly_canonical(file);
  context.filesRead.insert(absolute);
  int error = 0;
  char* output = jsonnet_evaluate_snippet(context.vm, absolute.string().c_str(), source.c_str(), &error);
  // Copied before the buffer is freed, which in turn must happen while the VM still exists. After
  // a failure the buffer holds the error message instead of JSON.
  std::string text = output ? output : "";
  jsonnet_realloc(context.vm, output, 0);
  jsonnet_destroy(context.vm);
  if (error) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Made canonical like the paths given to libjsonnet, or the prefix would not match them.
    std::string prefix = std::filesystem::weakly_canonical(displayRoot).string() + "/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
      text.erase(at, prefix.size());
    throw PackError(displayName + ": " + text);
  }
  return {text, {context.filesRead.begin(), context.filesRead.end()}};
}

}  // namespace explore::pack
