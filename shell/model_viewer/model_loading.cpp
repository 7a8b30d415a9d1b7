/*
 * Starts the model viewer scene from the shell's model item and changes its sky.
 * ModelViewer::OnStart passes the item's addresses to ModelLoadingFromURL, which starts SetImage
 * for the sky and hands the model to the AssetViewer; the two then load independently. The item's
 * flags are kept on the controller, where the viewer reads them later. SetImage is a routine that
 * waits twice, for the download and for a worker, and shares its results with the callbacks
 * through one Outcome.
 */
#include "shell/model_viewer/model_loading.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/net/redact.h"
#include "engine/net/worker_pool.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input.h"
#include "shell/addressable_manager.h"
#include "shell/model_viewer/asset_viewer.h"
#include "shell/model_viewer/panorama.h"
#include "shell/model_viewer/viewer_rules.h"
#include "shell/shell_services.h"

namespace explore::ModelViewer {

COMPONENT(ModelViewer, FIELDS(nameText, canvas));
COMPONENT(ModelLoadingFromURL,
          FIELDS(isTestingVesko, allModelsURLs, buttonTemplate, LoadModelScrollRect, testingPanelOnOffButton, myViewer,
                 downloadButtonScroll, backButton, closeAppButton, loadingImage, speedSliderText, CubemapResolution),
          HANDLERS(onBackButtonClick, SpeedTextOnSlider, onOffTestingpanel, UnloadVeskoInstance));
COMPONENT(LoadModelButtonItem, FIELDS(myUrl));

namespace {
// Cleaned, or empty for a missing or blank address, so the checks that follow report it.
std::string CleanedOrEmpty(const std::string& url) {
  // Just the exception for an unusable address is turned into an empty string; others pass through
  // to the caller.
  try {
    return CleanUrl(url);
  } catch (const std::invalid_argument&) {
    return {};
  }
}
}  // namespace

// Without a shell or a model item nothing is loaded and the scene keeps its initial state.
void ModelViewer::OnStart() {
  AddressableManager* shell = AddressableManager::Instance();
  if (!shell || !shell->ModelItem().meta) return;
  const Meta& meta = *shell->ModelItem().meta;
  modelURL = CleanedOrEmpty(meta.url);
  skyBoxURL = CleanedOrEmpty(meta.skyboxUrl);
  // Signed addresses keep their signatures out of the log.
  Log::Info("Model: " + RedactAddress(modelURL));
  Log::Info("Sky: " + RedactAddress(skyBoxURL));
  ModelLoadingFromURL* controller = ModelLoadingFromURL::Instance();
  if (!controller) return;
  controller->Load3DModelWithAnimation(modelURL, skyBoxURL);
  if (controller->downloadButtonScroll) controller->downloadButtonScroll->SetActive(false);
  if (controller->closeAppButton) controller->closeAppButton->SetActive(false);
  if (controller->backButton) controller->backButton->SetActive(true);
  // Set after the load has been started, because the viewer reads them later: the speed flag when
  // a load ends, the other two each frame.
  controller->animSliderStatus = meta.isSpeedControl;
  controller->rotationStatus = meta.isRotation;
  controller->zoomStatus = meta.isZoom;
  Orientation orientation = meta.isPortrait ? Orientation::Portrait : Orientation::Landscape;
  // Either way the whole interface stays on screen, from 4:3 to 20:9 and turned.
  if (canvas) canvas->match = ScaleMatch::Fit;
  CallIfSet(Services().turnScreen, orientation);
}

// Offers the sky change and the leave action to the shell, and fills the test list when testing is
// on. A controller that fails to register sets up none of this.
void ModelLoadingFromURL::OnCreate() {
  if (!Register()) return;
  if (auto* shell = AddressableManager::Instance()) {
    // The entries look the controller up when called instead of capturing this, so a call after a
    // replacement reaches the current controller, or does nothing if there is none.
    shell->SetSceneEntry("ChangeSky", [](const std::string& url) {
      if (auto* c = Instance()) c->ChangeSky(url);
    });
    shell->SetSceneEntry("UnloadVeskoInstance", [](const std::string&) {
      if (auto* c = Instance()) c->UnloadVeskoInstance();
    });
  }
  if (!isTestingVesko) return;
  if (LoadModelScrollRect) {
    LoadModelScrollRect->Owner().SetActive(true);
    Object& content = LoadModelScrollRect->Owner();
    for (size_t i = 0; i < content.ChildCount(); ++i)
      if (&content.Child(i) != buttonTemplate.Get()) World::Current().Destroy(content.Child(i));
    if (buttonTemplate)
      for (size_t i = 0; i < allModelsURLs.size(); ++i) {
        // Copies of the template, one for each address, labelled from 1: the address at index 0
        // becomes "model 1".
        Object& button = World::Current().Instantiate(*buttonTemplate, &content);
        button.SetActive(true);
        if (auto* item = button.Get<LoadModelButtonItem>()) item->myUrl = allModelsURLs[i];
        if (auto* label = button.GetInChildren<Label>()) label->SetText("model " + std::to_string(i + 1));
      }
  }
  if (testingPanelOnOffButton) testingPanelOnOffButton->SetActive(true);
}

void ModelLoadingFromURL::OnDestroy() {
  *alive_ = false;
  for (auto& t : transfers_)
    if (t) t->Cancel();
  // A newer controller may have taken over and set its own entries by now; just the current one
  // may clear them.
  if (Instance() == this)
    if (auto* shell = AddressableManager::Instance()) {
      shell->SetSceneEntry("ChangeSky", {});
      shell->SetSceneEntry("UnloadVeskoInstance", {});
    }
}

// Returns the clip controls to their state before a model. The speed slider stays hidden until
// MaterialsLoaded shows it again, and the empty clip name stops OnFrame from copying the speed.
void ModelLoadingFromURL::ResetMainScreen() {
  AssetViewer* viewer = myViewer.Get();
  if (!viewer) return;
  if (viewer->animSpeedSlider) {
    viewer->animSpeedSlider->Owner().SetActive(false);
    viewer->animSpeedSlider->SetValue(1);
  }
  viewer->ResetAnimationScroll();
  viewer->currentAnimation.clear();
}

// Checks the sky first: a blank sky address shows the panel and the model is not loaded either.
// With a blank model address the sky still loads, and the panel's retry opens the model viewer
// anew instead of reloading the scene.
void ModelLoadingFromURL::Load3DModelWithAnimation(const std::string& url, const std::string& skyboxUrl) {
  ResetMainScreen();
  AddressableManager* shell = AddressableManager::Instance();
  if (skyboxUrl.find_first_not_of(" \t\r\n") == std::string::npos) {
    if (shell) shell->ShowFailurePanel(kBlankAddressFailure, false, [] { World::Current().RequestReload(); }, {});
    return;
  }
  StartRoutine(SetImage(skyboxUrl));
  if (!url.empty()) {
    if (AssetViewer* viewer = myViewer.Get()) viewer->LoadModelFromURLWithDialogValues(url);
    return;
  }
  if (shell)
    shell->ShowFailurePanel(kBlankAddressFailure, false,
                            [] {
                              if (auto* s = AddressableManager::Instance()) s->OpenModelViewer();
                            },
                            {});
}

void ModelLoadingFromURL::ChangeSky(const std::string& url) { StartRoutine(SetImage(url)); }

// Downloads a panorama, has a worker turn it into a cube map and gives that to the viewer's sky.
// The address is taken by value because the routine goes on after its caller's string may have
// ended.
Routine ModelLoadingFromURL::SetImage(std::string url) {
  struct Outcome {
    bool done = false;
    std::optional<HttpResult> download;
    std::shared_ptr<CubeFaces> cube;
    std::string error;
  };
  // Shared with the callbacks, so a late answer still has somewhere to write if this routine has
  // already ended.
  auto outcome = std::make_shared<Outcome>();
  auto fail = [this](const std::string& why) {
    Log::Error("The sky was not changed: " + RedactNetworkText(why));
    // No sky is coming: the card must not say one is. The sky there was, and the model, stay in view.
    if (loadingImage) loadingImage->SetActive(false);
    if (auto* shell = AddressableManager::Instance())
      shell->ShowFailurePanel(kSkyFailure, false,
                              [] {
                                if (auto* s = AddressableManager::Instance()) s->OpenModelViewer();
                              },
                              {});
  };
  // The sky's loading card shows from the request until a sky is in.
  if (loadingImage) loadingImage->SetActive(true);
  std::string why;
  auto address = FetchableAddress(url, Services().storeBase, &why);
  Log::Info("Loading the sky " + RedactAddress(url));
  HttpClient* client = Services().client;
  WorkerPool* pool = Services().pool;
  if (!address || !client || !pool) {
    fail(address ? "no network client" : why);
    co_return;
  }
  HttpRequest request;
  request.address = *address;
  request.maxBytes = kMaxPanoramaBytes;
  // The callback touches just the outcome and not the controller, so it needs no check that the
  // controller still exists.
  transfers_.push_back(client->Get(request, [outcome](HttpResult r) {
    outcome->download = std::move(r);
    outcome->done = true;
  }));
  Outcome* state = outcome.get();
  WaitAwaiter downloaded = Until([state] { return state->done; });
  co_await downloaded;
  // Leaving: the scene that asked for this sky is about to go.
  if (World::Current().LoadPending()) co_return;
  const HttpResult& answer = *outcome->download;
  if (answer.kind != HttpResultKind::Ok) {
    fail("the panorama did not download: " + answer.error);
    co_return;
  }
  // Decoding and sampling take a while: a worker does them, and the interface keeps moving.
  outcome->done = false;
  // Sizes from 1 to 2048 are taken as set; 0, negative values and anything larger, such as 4096,
  // fall back to the default.
  int resolution = CubemapResolution > 0 && CubemapResolution <= 2048 ? CubemapResolution : kCubemapResolution;
  pool->Run(
      [outcome, resolution] {
        const std::string& body = outcome->download->body;
        // A view of the downloaded body without a copy. It stays valid because the job holds the
        // outcome, and the routine leaves the outcome alone until done is set.
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()), body.size());
        auto cube = PanoramaToCube(bytes, resolution, &outcome->error);
        if (cube) outcome->cube = std::make_shared<CubeFaces>(std::move(*cube));
      },
      [outcome] { outcome->done = true; });
  WaitAwaiter built = Until([state] { return state->done; });
  co_await built;
  if (World::Current().LoadPending()) co_return;
  // An empty cube means the panorama could not be converted; PanoramaToCube was given the error
  // text to fill.
  if (!outcome->cube) {
    fail(outcome->error);
    co_return;
  }
  // Only the sky changes: the previous cube map is freed once nothing holds it, and every other picture stays.
  AssetViewer* viewer = myViewer.Get();
  if (viewer && viewer->sky) viewer->sky->cube = outcome->cube;
  // Read by OnFrame, which then hides the loading card, so the card goes after the new sky has
  // been handed over.
  loading = true;
}

// Hides the sky's card once a sky is in, and watches for Escape, which quits the world directly,
// whereas the back button leaves through the shell.
void ModelLoadingFromURL::OnFrame() {
  if (loading) {
    loading = false;
    if (loadingImage) loadingImage->SetActive(false);
  }
  UiInput* ui = UiInput::Current();
  if (ui)
    for (const std::string& key : ui->FrameInput().keys)
      if (key == "Escape") {
        Log::Info("Escape/Back is pressed");
        World::Current().Quit();
        return;
      }
}

void ModelLoadingFromURL::UnloadVeskoInstance() {
  if (auto* shell = AddressableManager::Instance()) shell->Exit();
}

void ModelLoadingFromURL::onBackButtonClick() { UnloadVeskoInstance(); }

// Shows the slider's present value as text, and does nothing while the viewer, its slider or the
// label is absent.
void ModelLoadingFromURL::SpeedTextOnSlider() {
  AssetViewer* viewer = myViewer.Get();
  if (!viewer || !viewer->animSpeedSlider || !speedSliderText) return;
  speedSliderText->SetText(SpeedText(viewer->animSpeedSlider->Value()));
}

void ModelLoadingFromURL::onOffTestingpanel() {
  if (!LoadModelScrollRect) return;
  Object& list = LoadModelScrollRect->Owner();
  // Toggles by the list's own state, whatever the state of its parents.
  list.SetActive(!list.ActiveSelf());
}

}  // namespace explore::ModelViewer
