/*
 * Shows one downloaded model under an orbiting camera and plays its clips. A load is a chain of
 * callbacks: LoadBegins clears the old model, then come the download, the import, ModelCreated and
 * MaterialsLoaded. An error on the way goes to LoadFailed, and both outcomes pass through EndLoad,
 * which gives back the controls that LoadBegins switched off. animation_ is set just for a model
 * with clips, so null means there is nothing to play. Input and framing change the orbit fields,
 * and PlaceCamera turns them into positions each frame.
 */
#include "shell/model_viewer/asset_viewer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/model/model_import.h"
#include "engine/model/model_scene.h"
#include "engine/net/redact.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input.h"
#include "shell/addressable_manager.h"
#include "shell/model_viewer/model_loading.h"
#include "shell/model_viewer/viewer_rules.h"
#include "shell/shell_services.h"

namespace explore::ModelViewer {

COMPONENT(AssetViewer,
          FIELDS(mainCamera, sceneLight, sky, animationDropdown, playbackSlider, playbackTime, playButton, stopButton,
                 loadingTime, loadingBar, loadingFill, loadingLabel, animationScroll, animationList,
                 animationButtonItem, animSpeedSlider, exitBtn, controls, rotationSensitivity, lightAngle),
          HANDLERS(ButtonExit, OnPlay, OnStop, OnAnimationChosen, OnPlaybackSlider));
COMPONENT(AnimationButtonItem, FIELDS(animText, animationName), HANDLERS(PlayAnimation));

namespace {
// Degrees up or down. Stopping short of 90 keeps the view direction away from the up axis, where
// looking at the pivot has no clear yaw.
constexpr float kPitchLimit = 80;
constexpr float kMinDistance = 0.01f;
// Margin used by FrameModel. At 2 the product with 0.25 is a half, so the fitted distance is
// worked out from half the diagonal, the radius of a sphere round the bounds.
constexpr float kFrameRatio = 2;
constexpr float kPinchMin = 0.5f, kPinchMax = 3.0f;
constexpr float kWheelPixels = 40;  // one wheel step stands for this much finger spread
constexpr float kExitDelay = 1.5f;
constexpr float kShownSize = 2;  // the diagonal of a shown model's bounds, world units

// Brings an angle into 0 up to 360. fmod keeps the sign of its input, so negative results need the
// extra turn: 725 gives 5, and -30 gives 330.
float WrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

// Can be null. The callers test for that and then treat rotation, zoom and the speed slider as
// off.
ModelLoadingFromURL* Controller() { return ModelLoadingFromURL::Instance(); }

// An answer for a viewer that has gone, or whose scene is about to be replaced, is dropped.
bool Gone(const std::weak_ptr<bool>& alive) {
  // The order matters: expired() is asked first, so lock() is not dereferenced once the flag has
  // been freed. The flag turns false in OnDestroy, which covers the time between the end of the
  // viewer and the release of its memory.
  return alive.expired() || !*alive.lock() || World::Current().LoadPending();
}
}  // namespace

ModelAnimation* AssetViewer::Animation() const { return animation_.Get(); }

void AssetViewer::OnStart() {
  ResetAnimationScroll();
  // SetControlsInteractable passes over this button, so a load that starts or ends during the
  // delay does not change when it becomes usable.
  if (exitBtn) exitBtn->SetInteractable(false);
  // Ends with the viewer, so leaving early never touches what has gone.
  After(kExitDelay, [this] {
    if (exitBtn) exitBtn->SetInteractable(true);
  });
  if (sky) sky->exposure = 1;
  // The scene's entry starts first and may have begun a load already: its progress bar and list stay as it set them.
  if (!loading_ && !root_) {
    if (loadingBar) loadingBar->SetActive(false);
    if (animationDropdown) {
      animationDropdown->SetOptions({"No Animations"});
      animationDropdown->SetInteractable(false);
    }
  }
  // Puts camera, light and sky in place from the default orbit, before the first OnFrame and
  // without waiting for a model.
  PlaceCamera();
}

void AssetViewer::OnDestroy() {
  // The download and the import outlive nothing: their answers are dropped once the viewer's scene ends.
  *alive_ = false;
  if (transfer_) transfer_->Cancel();
  if (import_) import_->Cancel();
}

// Clears the clip buttons of the previous model. Called at start, when a new model arrives and
// from the controller's ResetMainScreen, so it must cope with an empty list and with no list at
// all.
void AssetViewer::ResetAnimationScroll() {
  if (!animationList) return;
  Object& list = animationList->Owner();
  // The template may lie in the list, hidden: it stays.
  Object* keep = animationButtonItem.Get();
  for (size_t i = 0; i < list.ChildCount(); ++i)
    if (&list.Child(i) != keep) World::Current().Destroy(list.Child(i));
}

// Starts a load and returns at once; the rest happens in the callbacks. A second call while one is
// running replaces it, since LoadBegins cancels the transfer and the import in progress.
void AssetViewer::LoadModelFromURLWithDialogValues(const std::string& url) {
  std::string trimmed = url;
  // A blank address changes nothing: the model on view stays and no failure panel opens.
  if (trimmed.find_first_not_of(" \t\r\n") == std::string::npos) return;
  std::string why;
  auto address = FetchableAddress(trimmed, Services().storeBase, &why);
  Log::Info("Loading the model " + RedactAddress(trimmed));
  // Comes before the address is checked, so that a refused address also ends through LoadFailed
  // and EndLoad with a matching begin.
  LoadBegins();
  HttpClient* client = Services().client;
  if (!address || !client) {
    LoadFailed(address ? "no network client" : why);
    return;
  }
  HttpRequest request;
  request.address = *address;
  request.maxBytes = kMaxModelBytes;
  // The callbacks hold the flag weakly: they can tell that the viewer has gone without keeping the
  // flag alive themselves.
  std::weak_ptr<bool> alive = alive_;
  request.onProgress = [this, alive](HttpProgress p) {
    if (Gone(alive)) return;
    // The total can be zero when the size is not known; the bar then stays where it is instead of
    // dividing by zero.
    if (p.total > 0) Progress(static_cast<float>(static_cast<double>(p.received) / static_cast<double>(p.total)));
  };
  // Taken from the address and copied into the callback, because the importer is handed bare bytes
  // and needs the extension passed along with them.
  std::string extension = ModelExtension(*address);
  transfer_ = client->Get(request, [this, alive, extension](HttpResult result) {
    if (Gone(alive)) return;
    transfer_.reset();
    if (result.kind != HttpResultKind::Ok) {
      LoadFailed("the model did not download: " + result.error);
      return;
    }
    Progress(1);
    WorkerPool* pool = Services().pool;
    if (!pool) {
      LoadFailed("no worker to import on");
      return;
    }
    // The import works on its own copy of the bytes, as the result they came from ends with this
    // callback.
    std::vector<uint8_t> bytes(result.body.begin(), result.body.end());
    import_ = ModelImport::Start(*pool, std::move(bytes), extension,
                                 [this, alive](std::shared_ptr<const ModelData> model, const std::string& error) {
                                   if (Gone(alive)) return;
                                   import_.reset();
                                   if (!model) {
                                     LoadFailed(error);
                                     return;
                                   }
                                   ModelCreated(model);
                                   MaterialsLoaded();
                                 });
  });
}

// Puts the viewer into its loading state. The old model goes first, so there is no moment with two
// models, and a load that fails leaves the stage empty.
void AssetViewer::LoadBegins() {
  if (Object* old = root_.Get()) World::Current().Destroy(*old);
  root_.Reset();
  animation_.Reset();
  if (transfer_) transfer_->Cancel();
  if (import_) import_->Cancel();
  // Controls already off are not recorded again, so a load started during another keeps the first
  // one's list for EndLoad to restore.
  SetControlsInteractable(false);
  loading_ = true;
  loadSeconds_ = 0;
  if (loadingBar) loadingBar->SetActive(true);
  Progress(0);
  if (loadingTime) loadingTime->SetText("");
  if (animationDropdown) animationDropdown->SetOptions({});
}

void AssetViewer::Progress(float p) {
  if (loadingFill) loadingFill->SetFillAmount(p);
  if (loadingLabel) loadingLabel->SetText(DownloadedText(p));
}

// Puts the imported model into the scene and builds the dropdown and the clip buttons from its
// clips. The root must carry a ModelAnimation even for a model without clips, because its clip
// list is read straight away.
void AssetViewer::ModelCreated(std::shared_ptr<const ModelData> model) {
  Object& root = InstantiateModel(World::Current(), std::move(model));
  root.SetLocalScale(Vec3::One());
  root_ = Ref<Object>(&root);
  ModelAnimation* animation = root.Get<ModelAnimation>();
  ResetAnimationScroll();
  const auto& clips = animation->Clips();
  if (clips.empty()) {
    if (animationDropdown) {
      animationDropdown->SetOptions({"No Animations"});
      animationDropdown->SetInteractable(false);
    }
  } else {
    animation_ = Ref<ModelAnimation>(animation);
    std::vector<std::string> names;
    for (const ModelClip& clip : clips) {
      // A name is added before the button is considered, so dropdown positions match clip
      // positions even without a button template. OnAnimationChosen relies on that match.
      names.push_back(ShownClipName(clip.name));
      if (!animationButtonItem || !animationList) continue;
      Object& button = World::Current().Instantiate(*animationButtonItem, &animationList->Owner());
      button.SetActive(true);
      if (auto* item = button.Get<AnimationButtonItem>()) {
        // The button keeps the clip's real name, which Play needs; the label shows a text made for
        // reading.
        item->animationName = clip.name;
        if (item->animText) {
          item->animText->richText = false;  // clip names come from the file
          item->animText->SetText(ClipButtonLabel(clip.name));
        }
      }
    }
    if (animationDropdown) {
      animationDropdown->SetOptions(names);
      animationDropdown->SetValueSilently(0);
    }
  }
  if (animationScroll) animationScroll->SetActive(clips.size() >= 2);
  if (animation_) animation_->Stop();
  FrameModel();
}

// Ends a successful load: restores the controls, shows the time taken and starts the chosen clip.
void AssetViewer::MaterialsLoaded() {
  // Must come before the dropdown is set below: EndLoad may switch the dropdown back on with the
  // other controls, and a model without clips needs it off.
  EndLoad();
  if (loadingTime) loadingTime->SetText(LoadedInText(loadSeconds_));
  ModelLoadingFromURL* controller = Controller();
  if (animSpeedSlider) animSpeedSlider->Owner().SetActive(controller && controller->animSliderStatus);
  if (animation_ && animationDropdown && !animation_->Clips().empty()) {
    animationDropdown->SetInteractable(true);
    // The dropdown's value is held within the clip list before it is used as an index: with 3
    // clips, a value of 5 picks index 2 and -1 picks index 0.
    currentAnimation =
        animation_->Clips()[std::clamp(animationDropdown->Value(), 0, static_cast<int>(animation_->Clips().size()) - 1)]
            .name;
    PlaySelectedAnimation(currentAnimation);
  } else if (animationDropdown) {
    animationDropdown->SetInteractable(false);
  }
  FrameModel();
}

// Callers reach this before ModelCreated has run, so there is no new model to destroy and clearing
// the references is enough. The panel's retry reloads the whole scene.
void AssetViewer::LoadFailed(const std::string& why) {
  Log::Error("The model did not load: " + RedactNetworkText(why));
  root_.Reset();
  animation_.Reset();
  EndLoad();
  if (auto* shell = AddressableManager::Instance())
    shell->ShowFailurePanel(kModelFailure, false, [] { World::Current().RequestReload(); }, {});
}

void AssetViewer::EndLoad() {
  loading_ = false;
  SetControlsInteractable(true);
  if (loadingBar) loadingBar->SetActive(false);
}

// Switching off records in disabled_ the owners of controls that were on; switching on restores
// just those. A control that was already off for its own reason therefore stays off after a load.
// The references become null for objects destroyed meanwhile, such as old clip buttons, and these
// are skipped.
void AssetViewer::SetControlsInteractable(bool on) {
  if (on) {
    for (Ref<Object>& o : disabled_)
      if (Object* object = o.Get())
        for (auto& c : object->Components())
          if (auto* control = dynamic_cast<Control*>(c.get())) control->SetInteractable(true);
    disabled_.clear();
    return;
  }
  // Leaving stays possible while a model loads: back, exit and the shell's failure panel keep working.
  ModelLoadingFromURL* controller = Controller();
  Object* back = controller && controller->backButton ? controller->backButton.Get() : nullptr;
  Object* exit = exitBtn ? &exitBtn->Owner() : nullptr;
  AddressableManager* shell = AddressableManager::Instance();
  for (Control* control : World::Current().FindAll<Control>()) {
    Object& o = control->Owner();
    if ((back && (&o == back || o.IsDescendantOf(*back))) || (exit && (&o == exit || o.IsDescendantOf(*exit))))
      continue;
    if (shell && o.IsDescendantOf(shell->Owner())) continue;
    // Without this test a control that was off before the load would come back on after it.
    if (!control->interactable) continue;
    control->SetInteractable(false);
    disabled_.push_back(Ref<Object>(&o));
  }
}

// Measures the model at unit scale, resizes and centres it, then resets the orbit to a distance
// that shows all of it. It runs at the end of ModelCreated and again after the first clip has been
// started. Without a model or an active camera it does nothing.
void AssetViewer::FrameModel() {
  Object* root = root_.Get();
  Camera* camera = mainCamera.Get();
  if (!root || !camera || !camera->ActiveAndEnabled()) return;
  // Models come in every unit and place: each is shown at one size, centred, so framing and zoom suit them all.
  root->SetLocalPosition(Vec3::Zero());
  root->SetLocalScale(Vec3::One());
  // Skins are refreshed after each change of the root, because world-space meshes are measured
  // below without a transform and must already reflect the root's new place.
  if (auto* animation = root->Get<ModelAnimation>()) animation->RefreshSkins();
  Bounds bounds;
  for (MeshRenderer* r : root->GetAllInChildren<MeshRenderer>()) {
    if (!r->mesh) continue;
    Mat4 m = r->worldSpace ? Mat4::Identity() : r->Owner().LocalToWorld();
    // Going through the indices counts just the vertices that triangles use; stray positions do
    // not enlarge the bounds.
    for (uint32_t i : r->mesh->indices) bounds.Add(m.TransformPoint(r->mesh->positions[i]));
  }
  if (bounds.empty) return;
  float raw = bounds.Size().Length();
  // A diagonal of 10 gives a scale of 0.2. A single point or a non-finite size keeps scale 1,
  // which avoids a division by zero.
  float scale = raw > 0 && std::isfinite(raw) ? kShownSize / raw : 1;
  root->SetLocalScale(Vec3::One() * scale);
  // The centre is scaled as well, since the root's scale moves it: a centre at x = 5 with scale
  // 0.2 needs the root at x = -1.
  root->SetLocalPosition(bounds.Center() * -scale);
  if (auto* animation = root->Get<ModelAnimation>()) animation->RefreshSkins();
  float size = kShownSize;
  // Far enough that a sphere round the bounds fits the view, with the framing ratio's margin.
  // The narrower of the two views decides: a portrait screen is narrower than it is tall.
  float halfFov = camera->fieldOfView * 0.5f * 3.1415927f / 180;
  Rect view = camera->ViewportPixels();
  // Converts the vertical half angle to the horizontal one through its tangent. For a view half as
  // wide as it is high, 30 degrees becomes about 16.
  if (view.height > 0 && view.width < view.height) halfFov = std::atan(std::tan(halfFov) * view.width / view.height);
  // With a 60 degree field of view: 2 * 2 * 0.25 / 0.577 + 1 is about 2.73, and CameraDistance
  // below becomes about 3.23.
  float fitted = size * kFrameRatio * 0.25f / std::tan(halfFov) + size * 0.5f;
  CameraPivot = Vec3::Zero();
  Vec3 fittedPosition = CameraPivot + Vec3{0, 0, -fitted};
  CameraDistance = fittedPosition.Length() + 0.5f;
  InputMultiplier = size * 0.1f;
  CameraAngle = {0, 0};
  camera->nearClip = 0.05f;
  camera->farClip = 100;
  PlaceCamera();
}

// Derives the positions of camera, light and sky from the orbit fields and keeps no state of its
// own, so it may be called at any time.
void AssetViewer::PlaceCamera() {
  Camera* camera = mainCamera.Get();
  if (!camera) return;
  auto orbit = [this](Vec2 angle, float distance) {
    // The pitch is applied first and the yaw after it, so the yaw turns about the world's up axis
    // and the horizon stays level.
    Quat turn = Quat::AngleAxis(angle.x, Vec3::Up()) * Quat::AngleAxis(angle.y, Vec3::Right());
    // The model's front faces the camera that stands on its near side.
    return CameraPivot + turn * Vec3{0, 0, -distance};
  };
  camera->Owner().SetPosition(orbit(CameraAngle, std::max(CameraDistance, kMinDistance)));
  camera->Owner().LookAt(CameraPivot);
  if (Object* light = sceneLight.Get()) {
    // The light keeps its place beside the viewer, so whichever side the pupil turns to is lit.
    light->SetPosition(orbit(CameraAngle + lightAngle, 1));
    light->LookAt(CameraPivot);
  }
  if (sky) sky->Owner().SetPosition(CameraPivot);
}

// Turns this frame's pointer and wheel into changes of the orbit. Rotation and zoom are each gated
// by a controller flag, and both need the pointer to have started or to be off the interface.
void AssetViewer::ProcessInput() {
  Camera* camera = mainCamera.Get();
  UiInput* ui = UiInput::Current();
  if (!camera || !camera->ActiveAndEnabled() || !ui) return;
  const InputState& in = ui->FrameInput();
  ModelLoadingFromURL* controller = Controller();
  bool rotation = controller && controller->rotationStatus;
  bool zoom = controller && controller->zoomStatus;
  bool over = ui->PointerOverControl();
  // Decided at the press: a drag that begins on a control never turns the model, even when the
  // pointer leaves that control, and one begun beside the controls goes on across them.
  if (in.down) dragging_ = !over;
  if (!in.held && !in.down) dragging_ = false;
  if (rotation && dragging_ && in.held) {
    Vec2 move = in.position - lastPointer_;
    // The frame of the press is left out, because lastPointer_ still holds the place from before
    // it and the view would jump.
    if (!in.down && in.alt) {
      // With Alt held the drag turns the light, by the pointer's own motion, about the model.
      lightAngle.x = WrapDegrees(lightAngle.x + move.x);
      lightAngle.y = Clamp(lightAngle.y + move.y, -kPitchLimit, kPitchLimit);
    } else if (!in.down) {
      CameraAngle.x = WrapDegrees(CameraAngle.x + move.x * rotationSensitivity);
      CameraAngle.y = Clamp(CameraAngle.y + move.y * rotationSensitivity, -kPitchLimit, kPitchLimit);
    }
  }
  lastPointer_ = in.position;
  if (zoom && !over && in.wheel.y != 0) {
    // The wheel stands in for two fingers: each step spreads them by a fixed number of pixels.
    float delta = in.wheel.y * kWheelPixels;
    // One wheel step is 40 pixels; with the multiplier of 0.2 that FrameModel sets, it moves the
    // camera by 40 * 0.2 * 0.01 = 0.08 units.
    CameraDistance = Clamp(CameraDistance - delta * InputMultiplier * 0.01f, kMinDistance, kPinchMax);
    Log::Info("Current Distance: " + std::to_string(delta) + ", Distance Delta: " + std::to_string(delta) +
              ", Camera Distance: " + std::to_string(CameraDistance));
    if (CameraDistance < kPinchMin) CameraDistance = kPinchMin;
  }
  lastDistance = 0;
}

void AssetViewer::OnFrame() {
  // Unscaled time, so the load time shown does not depend on the scene's time scale.
  if (loading_) loadSeconds_ += Time::UnscaledDelta();
  ProcessInput();
  PlaceCamera();

  ModelAnimation* animation = animation_.Get();
  bool playing = animation && animation->IsPlaying();
  if (playbackTime) {
    float value = playbackSlider ? playbackSlider->Value() : 0;
    playbackTime->SetText(PlaybackTimeText(value, animation ? animation->Length() : 0));
  }
  if (playbackSlider) {
    // Marks slider changes made here, so that OnPlaybackSlider does not take them for the user's
    // and seek the clip.
    syncingSlider_ = true;
    if (!animation) {
      playbackSlider->SetValueSilently(0);
    } else if (playing) {
      float length = animation->Length();
      // The time may run past the clip's length when it loops: 10 seconds into a 4 second clip is
      // 2.5 rounds, shown as 0.5. When a clip is not playing the slider is left where it was.
      float t = length > 0 ? std::fmod(animation->Time() / length, 1.0f) : 0;
      playbackSlider->SetValueSilently(std::isfinite(t) ? t : 0);
    }
    syncingSlider_ = false;
  }
  // The clip controls belong to a model: the developer list shows without them.
  if (controls) controls->SetActive(root_ || loading_);
  if (playButton) playButton->Owner().SetActive(!playing);
  if (stopButton) stopButton->Owner().SetActive(animation && playing);
  // The speed is copied each frame, so moving the slider or setting it from code takes effect
  // without a handler.
  if (animation && !currentAnimation.empty() && animSpeedSlider) {
    animSpeedValue = animSpeedSlider->Value();
    animation->speed = animSpeedValue;
  }
}

void AssetViewer::PlaySelectedAnimation(const std::string& name) {
  Log::Info("Play animation with name: " + name);
  ModelAnimation* animation = animation_.Get();
  if (!animation) {
    Log::Info("Animation component is missing");
    return;
  }
  animation->Play(name);
}

void AssetViewer::ButtonExit() {
  if (auto* shell = AddressableManager::Instance()) shell->Exit();
}

void AssetViewer::OnPlay() {
  // Falls back to the first clip when none has been chosen, for example after ResetMainScreen
  // cleared the name.
  if (currentAnimation.empty() && animation_ && !animation_->Clips().empty())
    currentAnimation = animation_->Clips()[0].name;
  if (!currentAnimation.empty()) PlaySelectedAnimation(currentAnimation);
}

void AssetViewer::OnStop() {
  if (ModelAnimation* animation = animation_.Get()) animation->Stop();
}

void AssetViewer::OnAnimationChosen(int index) {
  ModelAnimation* animation = animation_.Get();
  if (!animation || index < 0 || static_cast<size_t>(index) >= animation->Clips().size()) return;
  currentAnimation = animation->Clips()[index].name;
  PlaySelectedAnimation(currentAnimation);
}

void AssetViewer::OnPlaybackSlider(float value) {
  if (syncingSlider_) return;
  ModelAnimation* animation = animation_.Get();
  if (!animation) return;
  // The slider runs over a fraction of the clip: 0.25 of a 4 second clip seeks to second 1.
  animation->SetTime(value * animation->Length());
}

void AnimationButtonItem::PlayAnimation() {
  AssetViewer* viewer = AssetViewer::Instance();
  if (!viewer) return;
  // A clip picked from the list starts at normal speed; OnFrame passes the slider's value on to
  // the animation.
  if (viewer->animSpeedSlider) viewer->animSpeedSlider->SetValue(1);
  // Remembered so that OnPlay repeats this clip after a stop.
  viewer->currentAnimation = animationName;
  viewer->PlaySelectedAnimation(animationName);
}

}  // namespace explore::ModelViewer
