#pragma once
// The viewer's developer list: the models API's answer as one button per model, each loading its model with its
// own sky and flags; and the scene's own loading picture and popup.
#include <string>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"

namespace explore {
class Label;
class RectLayout;
}  // namespace explore

namespace explore::ModelViewer {

class ApiCaller : public Component {
 public:
  std::string apiUrl;  // the models API; a relative address is read from the content store
  Ref<Object> buttonItem;
  Ref<RectLayout> _buttonScrollRect;  // the list's content
  SpriteRef fbxBtnImg;
  SpriteRef glbBtnImg;

  // Takes an answer of the models API; false (logged, with the popup shown) when it does not parse or an entry
  // lacks its settings. The list keeps the buttons made before the fault.
  bool TakeAnswer(const std::string& text);
  void OnStart() override;

 private:
  Routine CallApi();
};

class DownloadModelButtonItem : public Component {
 public:
  Ref<Label> nameText;
  std::string modelURL;
  std::string skyBoxURL;
  bool isAnimationSpeedControl = false;
  bool isRotation = false;
  bool isZoom = false;
  void OnButtonClick();
};

class LoadingManager : public SingleInstance<LoadingManager, InstanceRule::kLatestReplaces> {
 public:
  Ref<Object> loadingImage;
  void ShowLoading();
  void HideLoading();
};

class PopupManager : public SingleInstance<PopupManager> {
 public:
  Ref<Object> popupMain;
  Ref<Label> popupText;
  void ShowPopup(const std::string& text);
  // Back to the first scene, with no host message.
  void HidePopup();
};

}  // namespace explore::ModelViewer
