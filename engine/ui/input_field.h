#pragma once
// A line of text the pupil types: with keys while selected, or on an on-screen pad that opens when a finger presses
// the field. onChange follows every edit; onEndEdit comes when the field loses the selection or Enter is pressed.
#include <string>

#include "engine/scene/schema.h"
#include "engine/ui/control.h"

namespace explore {

class Label;

enum class ContentType { Text, Integer, Decimal };

// `current` with `typed` appended, keeping only what the content type allows and at most `limit` characters
// (0: no limit). Integers take digits and a leading minus; decimals also one point.
std::string AcceptTyped(ContentType type, int limit, const std::string& current, const std::string& typed);
std::string DropLastCharacter(std::string text);

constexpr int kPadSortOrder = 2000;
constexpr const char* kBackspaceKey = "Backspace";
constexpr const char* kEnterKey = "Enter";

class InputField : public Control {
 public:
  Listeners<std::string> onChange;
  Listeners<std::string> onEndEdit;
  int characterLimit = 0;
  ContentType contentType = ContentType::Text;
  // A finger's press opens the on-screen pad; off where the scene has a pad of its own beside the field.
  bool screenPad = true;
  // Shows the text.
  Ref<Label> caption;

  const std::string& Text() const { return text_; }
  // Filtered and limited like typing; raises onChange at once when the text changes.
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);
  bool PadOpen() const { return static_cast<bool>(pad_); }
  // A key of the pad: a character, kBackspaceKey or kEnterKey.
  void PressKey(const std::string& key);

  void OnCreate() override;
  void OnDisable() override;
  void OnUiPress(const PointerEvent&) override;
  void OnUiKeys(const std::vector<std::string>& keys, const std::string& text) override;
  void OnUiDeselect() override;
  static constexpr std::string InputField::*TextMember() { return &InputField::text_; }

 private:
  void Set(const std::string& text, bool notify);
  void OpenPad();
  void ClosePad();
  void Show();
  std::string text_;
  Ref<Object> pad_;
};

// A key of the on-screen pad.
class PadKey : public Control {
 public:
  Ref<InputField> field;
  std::string key;
  void OnUiClick(const PointerEvent&) override;
};

}  // namespace explore

ENUM_NAMES(explore::ContentType, "text", "integer", "decimal");
