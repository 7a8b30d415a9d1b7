#pragma once
// Small components that the shell's screens and lessons carry: a leave button, developer launch buttons, the model
// viewer's start-up switch, a developer preferences-key tool and two screen-fit components.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "shell/build_settings.h"

namespace explore {

class Button;
class InputField;
class Label;
class RectLayout;

// Leaves the current item through the shell when its own button is clicked.
class ExitScene : public Component {
 public:
  Ref<Button> exitBtn;
  void OnStart() override;
};

// Opens a scene by key (without making it the current item). With no key it shows the shell's popup instead.
class LoadSimulationButtonItem : public Component {
 public:
  Ref<Label> nameText;
  std::string simulationName;
  std::string url;
  void OnStart() override;
  void OnButtonClick();
};

// Shows the model viewer's objects, in order, when its scene starts.
class Initialize3DModelViewer : public Component {
 public:
  std::vector<Ref<Object>> objs;
  void OnStart() override;
};

inline constexpr const char* kKeyExists = "Key Already Exist!!!";
inline constexpr const char* kKeyAdded = "Key Add Successfully!!";
inline constexpr const char* kKeyBlank = "Type a key first";
inline constexpr const char* kKeyNotSaved = "The key could not be saved";

// A developer tool: adds the typed text as an empty preferences key. A blank key stores nothing, and success is
// shown only once the store has been saved.
class AccessContainer : public Component {
 public:
  Ref<InputField> _inputfield;
  Ref<Button> _submitBtn;
  Ref<Label> _statusMsg;
  void OnStart() override;
  void CheckIsValidKey();
};

// The side of a square that keeps its share of the screen's width: the reference diameter at the reference width.
float ResolutionIndependentDiameter(float screenWidth, float referenceWidth, float referenceDiameter);

class ResolutionIndependentSize : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float referenceDiameter = 100;
  void OnStart() override { UpdateSize(); }
  void OnResolutionChanged() { UpdateSize(); }
  void UpdateSize();
};

struct Anchors {
  Vec2 min, max;
};
// The anchors that fit a rectangle to the safe area of a screen.
Anchors SafeAreaAnchors(Vec2 screen, Rect safeArea);

// Keeps its rectangle on the screen's safe area, again whenever the screen turns.
class UISafeAreaDetector : public Component {
 public:
  Ref<RectLayout> IRect;
  Orientation currentOrientation = Orientation::Landscape;
  void OnStart() override { UpdateOrientation(); }
  void OnFrame() override;
  void UpdateOrientation();
};

}  // namespace explore
