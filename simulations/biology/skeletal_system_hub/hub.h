#pragma once
// The skeletal system's hub: a panel with three modes. Each button turns the screen as its mode is laid out and puts
// a live copy of that mode's template in place of the panel: labelling and assembling in landscape, naming in
// portrait. Inside a mode, its own buttons play it afresh (a new copy of the template) or come back to the panel.
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"

class SkeletalSystem : public explore::SingleInstance<SkeletalSystem> {
 public:
  explore::Ref<explore::Button> btn_Drag_drop, btn_Self_lebel, btn_Assembling;
  explore::Ref<explore::Object> assembling_prefab, Labling_prefab, Zoom_in_prefab;  // the templates, hidden
  explore::Ref<explore::Object> Skeltal_System;                                     // the hub panel
  explore::Ref<explore::Object> LablingGameObjectHandler, assemblingGameObjectHandler, Zoom_inGameObjectHandler;

  void OnStart() override;
  void BackToMainMenu();
  void Reset_labling();
  void Reset_assembling();
  void Reset_zoomin();

 private:
  // A live copy of a template, shown under the mode's own name.
  explore::Ref<explore::Object> Copy(const explore::Ref<explore::Object>& prefab, const char* name);
  void Open(const explore::Ref<explore::Object>& prefab, explore::Ref<explore::Object>& handler, const char* name,
            bool portrait);
  void Replace(const explore::Ref<explore::Object>& prefab, explore::Ref<explore::Object>& handler, const char* name);
};

// The buttons of each mode: play the mode afresh, or go back to the hub.
class Lablingsystem : public explore::Component {
 public:
  void Reset();
  void mainmenu();
};
class Assemblingsystem : public explore::Component {
 public:
  void Reset();
  void mainmenu();
};
class Firstdrag : public explore::Component {
 public:
  void Reset();
  void mainmenu();
};

// The names of the live copies, as tests and the pupil's screen find them.
constexpr const char* kLabellingMode = "Labelling";
constexpr const char* kAssemblingMode = "Assembling";
constexpr const char* kNamingMode = "Naming";
