/*
 * Fetches the models list, turns its entries into buttons, and on a click hands that button's
 * model to the viewer. OnStart starts the CallApi routine, which waits for the HTTP answer and
 * gives its body to TakeAnswer; each entry's settings are copied onto its button, and
 * OnButtonClick later passes them to ModelLoadingFromURL. The loading picture is shown before the
 * request and hidden on success and failure alike. The managers are looked up at each use, and a
 * step whose manager is absent is skipped.
 */
#include "shell/model_viewer/api_caller.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/net/http_client.h"
#include "engine/net/redact.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_layout.h"
#include "shell/addressable_manager.h"
#include "shell/model_viewer/model_loading.h"
#include "shell/model_viewer/viewer_rules.h"
#include "shell/models_data.h"
#include "shell/shell_services.h"

namespace explore::ModelViewer {

COMPONENT(ApiCaller, FIELDS(apiUrl, buttonItem, _buttonScrollRect, fbxBtnImg, glbBtnImg));
COMPONENT(DownloadModelButtonItem, FIELDS(nameText, modelURL, skyBoxURL, isAnimationSpeedControl, isRotation, isZoom),
          HANDLERS(OnButtonClick));
COMPONENT(LoadingManager, FIELDS(loadingImage), HANDLERS(ShowLoading, HideLoading));
COMPONENT(PopupManager, FIELDS(popupMain, popupText), HANDLERS(HidePopup));

namespace {
constexpr std::uint64_t kAnswerMaxBytes = 4 * 1024 * 1024;

void ShowLoadingPicture(bool on) {
  if (LoadingManager* m = LoadingManager::Instance()) on ? m->ShowLoading() : m->HideLoading();
}

void Popup(const std::string& text) {
  if (PopupManager* p = PopupManager::Instance()) p->ShowPopup(text);
}
}  // namespace

void ApiCaller::OnStart() {
  // The list shows only when the viewer opens without an item; for an item it stays hidden, so it is not fetched
  // and its failure cannot cover the model.
  AddressableManager* shell = AddressableManager::Instance();
  if (shell && shell->ModelItem().meta) return;
  StartRoutine(CallApi());
}

bool ApiCaller::TakeAnswer(const std::string& text) {
  std::string error;
  auto root = ParseRecord<Root>(text, &error);
  // Returns false so that a caller can report and leave in one statement. The fault is redacted
  // before it reaches either the log or the popup.
  auto fail = [](const std::string& answerFault) {
    // The picture goes and the fault is told: a list that cannot fill must not look as if it were loading.
    std::string why = RedactNetworkText(answerFault);
    Log::Error("The models list was not taken: " + why);
    ShowLoadingPicture(false);
    Popup(why);
    return false;
  };
  if (!root) return fail(error);
  // Stored before the entries are checked, so the shared data holds the whole answer even when an
  // entry below fails.
  ModelsData::Instance().modelsResponseData = *root;
  for (const ModelsResponse& entry : root->modelsResponse) {
    if (!entry.meta) return fail("the model \"" + entry.name + "\" has no meta");
    // Comes after the meta check, so an answer is still checked in a scene that has no button
    // template or list.
    if (!buttonItem || !_buttonScrollRect) continue;
    Object& button = World::Current().Instantiate(*buttonItem, &_buttonScrollRect->Owner());
    // Activates the copy, so it shows even if the template is kept inactive.
    button.SetActive(true);
    // The file kind's picture: the button's icon when it has one, else the button itself.
    Object* icon = button.Find("Icon");
    if (auto* image = icon && icon->Get<Image>() ? icon->Get<Image>() : button.Get<Image>()) {
      // A type other than "FBX" or "GLB", or a picture that is not set, leaves the image as the
      // template has it.
      if (entry.type == "FBX" && fbxBtnImg) image->SetSprite(fbxBtnImg);
      if (entry.type == "GLB" && glbBtnImg) image->SetSprite(glbBtnImg);
    }
    if (auto* item = button.Get<DownloadModelButtonItem>()) {
      if (item->nameText) {
        item->nameText->richText = false;  // the server's text, shown as it is
        item->nameText->SetText(entry.name);
      }
      item->modelURL = entry.meta->url;
      item->skyBoxURL = entry.meta->skyboxUrl;
      item->isAnimationSpeedControl = entry.meta->isSpeedControl;
      item->isRotation = entry.meta->isRotation;
      item->isZoom = entry.meta->isZoom;
    }
  }
  ShowLoadingPicture(false);
  return true;
}

Routine ApiCaller::CallApi() {
  ShowLoadingPicture(true);
  // Shared with the callback, so an answer that arrives after the routine is gone still has a live
  // place to be written.
  auto result = std::make_shared<std::optional<HttpResult>>();
  std::string why;
  auto address = FetchableAddress(apiUrl, Services().storeBase, &why);
  HttpClient* client = Services().client;
  // A fault found before the request is stored where the answer would go, so the wait below finds
  // a value already there and the usual error path reports it.
  if (!address || !client) {
    *result = HttpResult{.error = address ? "no network client" : why};
  } else {
    client->Get({.address = *address, .maxBytes = kAnswerMaxBytes}, [result](HttpResult r) { *result = std::move(r); });
  }
  // A plain pointer is enough for the wait: result lives in this routine's frame and keeps the
  // slot alive.
  const std::optional<HttpResult>* arrived = result.get();
  WaitAwaiter answered = Until([arrived] { return arrived->has_value(); });
  co_await answered;
  const HttpResult& r = **result;
  if (r.kind == HttpResultKind::Ok) {
    // The returned flag is not needed, since TakeAnswer hides the picture and shows the popup
    // itself.
    TakeAnswer(r.body);
    co_return;
  }
  std::string error = RedactNetworkText(r.error);
  Log::Error("Error: " + error);
  ShowLoadingPicture(false);
  Popup("Error: " + error + "\nTry Again!");
}

void DownloadModelButtonItem::OnButtonClick() {
  ModelLoadingFromURL* controller = ModelLoadingFromURL::Instance();
  // Without the viewer's controller a click changes nothing.
  if (!controller) return;
  controller->Load3DModelWithAnimation(modelURL, skyBoxURL);
  // The list and the close button give way to the back button as soon as loading is requested;
  // this does not wait for the model.
  if (controller->downloadButtonScroll) controller->downloadButtonScroll->SetActive(false);
  if (controller->closeAppButton) controller->closeAppButton->SetActive(false);
  if (controller->backButton) controller->backButton->SetActive(true);
  controller->animSliderStatus = isAnimationSpeedControl;
  controller->rotationStatus = isRotation;
  controller->zoomStatus = isZoom;
}

void LoadingManager::ShowLoading() {
  if (loadingImage) loadingImage->SetActive(true);
}
void LoadingManager::HideLoading() {
  if (loadingImage) loadingImage->SetActive(false);
}

void PopupManager::ShowPopup(const std::string& text) {
  if (popupText) {
    // The text can hold words from a server, so markup in it is shown as plain characters.
    popupText->richText = false;
    popupText->SetText(text);
  }
  if (popupMain) popupMain->SetActive(true);
}

void PopupManager::HidePopup() {
  // Leaves popupMain as it is and opens the first scene; without a shell nothing happens and the
  // popup stays.
  if (auto* shell = AddressableManager::Instance()) shell->OpenFirstScene();
}

}  // namespace explore::ModelViewer
