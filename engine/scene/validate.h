#pragma once
// The pack tool's safety net: checks a scene document against every component's schema.
#include <functional>
#include <string>
#include <vector>

namespace explore {

// Each problem reads "file: object path: field: message". Empty when the scene is sound.
std::vector<std::string> ValidateSceneDocument(const std::string& sceneJson, const std::string& fileName,
                                               const std::function<bool(const std::string& assetName)>& assetExists);

}  // namespace explore
