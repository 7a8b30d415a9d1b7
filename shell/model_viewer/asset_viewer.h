#pragma once
// The model viewer's view: loads a model from an address (download, then import off the main thread), shows the
// progress, frames the model, orbits the camera with a drag, zooms with a pinch or the wheel, and lists and plays
// the model's clips at the speed of a slider. Rotation, zoom and the speed slider follow the item's flags on
// ModelLoadingFromURL.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace explore {
class Button;
class Camera;
class Dropdown;
class Image;
class Label;
class ModelAnimation;
class ModelImport;
class RectLayout;
class Skybox;
class Slider;
struct ModelData;
}  // namespace explore

namespace explore::ModelViewer {

inline constexpr const char* kModelFailure = "Something went wrong. Please try again later.";

class AssetViewer : public SingleInstance<AssetViewer, InstanceRule::kLatestReplaces> {
 public:
  Ref<Camera> mainCamera;
  Ref<Object> sceneLight;  // carries the DirectionalLight
  Ref<Skybox> sky;
  Ref<Dropdown> animationDropdown;
  Ref<Slider> playbackSlider;
  Ref<Label> playbackTime;
  Ref<Button> playButton;
  Ref<Button> stopButton;
  Ref<Label> loadingTime;
  Ref<Object> loadingBar;
  Ref<Image> loadingFill;
  Ref<Label> loadingLabel;
  Ref<Object> animationScroll;      // the list of clip buttons, shown with two clips or more
  Ref<RectLayout> animationList;    // its content
  Ref<Object> animationButtonItem;  // template: an AnimationButtonItem with a label
  Ref<Slider> animSpeedSlider;
  Ref<Button> exitBtn;
  Ref<Object> controls;              // the card of clip controls, shown with a model
  float rotationSensitivity = 0.3f;  // degrees per pixel
  Vec2 lightAngle = {-35, 40};       // yaw and pitch of the light from the camera's, degrees

  // Orbit state.
  Vec2 CameraAngle;  // x: yaw about up, y: pitch about right, degrees
  float CameraDistance = 3;
  Vec3 CameraPivot;
  float InputMultiplier = 0.1f;
  float lastDistance = 0;
  float animSpeedValue = 1;
  std::string currentAnimation;

  void LoadModelFromURLWithDialogValues(const std::string& url);
  void ResetAnimationScroll();
  void PlaySelectedAnimation(const std::string& name);
  void ButtonExit();
  void OnPlay();
  void OnStop();
  void OnAnimationChosen(int index);
  void OnPlaybackSlider(float value);

  // The model shown, or null; whether a load is under way.
  Object* Model() const { return root_.Get(); }
  ModelAnimation* Animation() const;
  bool Loading() const { return loading_; }

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void LoadBegins();
  void Progress(float p);
  void ModelCreated(std::shared_ptr<const ModelData> model);
  void MaterialsLoaded();
  void LoadFailed(const std::string& why);
  void FrameModel();
  void PlaceCamera();
  void ProcessInput();
  void SetControlsInteractable(bool on);
  void EndLoad();

  Ref<Object> root_;
  Ref<ModelAnimation> animation_;
  std::shared_ptr<HttpTransfer> transfer_;
  std::shared_ptr<ModelImport> import_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Ref<Object>> disabled_;
  bool loading_ = false;
  double loadSeconds_ = 0;
  bool dragging_ = false;
  Vec2 lastPointer_;
  bool syncingSlider_ = false;
};

class AnimationButtonItem : public Component {
 public:
  Ref<Label> animText;
  std::string animationName;
  void PlayAnimation();
};

}  // namespace explore::ModelViewer
