#pragma once
// The model viewer scene's entry and main controller: when the scene starts it takes the shell's model item, starts
// the sky and the model, turns the screen, and offers the viewer's host entries and leave actions.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace explore {
class Canvas;
class Label;
class RectLayout;
}  // namespace explore

namespace explore::ModelViewer {

class AssetViewer;

inline constexpr const char* kBlankAddressFailure = "Something went wrong! Please Try Again later.";
inline constexpr const char* kSkyFailure = "Something went wrong! Please Try Again Later.";

class ModelViewer : public Component {
 public:
  Ref<Label> nameText;
  Ref<Canvas> canvas;
  std::string modelURL;
  std::string skyBoxURL;
  void OnStart() override;
};

class ModelLoadingFromURL : public SingleInstance<ModelLoadingFromURL, InstanceRule::kLatestReplaces> {
 public:
  bool isTestingVesko = false;
  std::vector<std::string> allModelsURLs;
  Ref<Object> buttonTemplate;
  Ref<RectLayout> LoadModelScrollRect;  // the test list's content
  Ref<Object> testingPanelOnOffButton;
  Ref<AssetViewer> myViewer;
  Ref<Object> downloadButtonScroll;
  Ref<Object> backButton;
  Ref<Object> closeAppButton;
  Ref<Object> loadingImage;
  Ref<Label> speedSliderText;
  int CubemapResolution = 256;

  bool animSliderStatus = false;
  bool rotationStatus = false;
  bool zoomStatus = false;
  bool loading = false;

  void Load3DModelWithAnimation(const std::string& url, const std::string& skyboxUrl);
  void ResetMainScreen();
  void ChangeSky(const std::string& url);
  void UnloadVeskoInstance();
  void onBackButtonClick();
  void SpeedTextOnSlider();
  void onOffTestingpanel();

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  Routine SetImage(std::string url);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::shared_ptr<HttpTransfer>> transfers_;
};

class LoadModelButtonItem : public Component {
 public:
  std::string myUrl;
};

}  // namespace explore::ModelViewer
