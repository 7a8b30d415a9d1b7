#pragma once
// The models API's answer, read by the model viewer's developer list.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace explore::ModelViewer {

struct Meta {
  std::string key;
  std::string skyboxUrl;
  bool isRotation = false;
  bool isZoom = false;
  bool isSpeedControl = false;
  int totalAnimations = 0;
  bool isPortrait = false;
  std::string url;
};
RECORD(Meta, key, skyboxUrl, isRotation, isZoom, isSpeedControl, totalAnimations, isPortrait, url);

struct ModelsResponse {
  std::string type;  // "FBX" or "GLB", exactly
  std::string name;
  std::optional<Meta> meta;
};
RECORD(ModelsResponse, type, name, meta);

struct Root {
  std::vector<ModelsResponse> modelsResponse;
};
RECORD(Root, modelsResponse);

// The last answer of the models API, kept for the whole run.
class ModelsData {
 public:
  static ModelsData& Instance() {
    static ModelsData data;
    return data;
  }
  Root modelsResponseData;
};

}  // namespace explore::ModelViewer
