/*
 * Keeps one filtered line of text. Typed characters, Backspace and pad clicks go through
 * AcceptTyped or DropLastCharacter into Set, which stores the text, refreshes the caption and then
 * tells the listeners. A touch press builds a pad of PadKey buttons as an object of its own, and a
 * clicked key hands the selection back to the field before it acts. Losing the selection closes
 * the pad and raises onEndEdit; disabling the field closes the pad without raising it.
 */
#include "engine/ui/input_field.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/parts.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/ui_input.h"

namespace explore {

// The schema writes text_ directly, past the filter in Set, which is why OnCreate filters it
// again.
COMPONENT(InputField,
          FIELDS(interactable, dense, hitPadding, onChange, onEndEdit, characterLimit, contentType, screenPad, caption),
          type.Field("text", InputField::TextMember()));

namespace {

// Splits UTF-8 text into characters.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (unsigned char c : s) {
    // A byte of the form 10xxxxxx continues the character before it, so é (C3 A9) stays one entry.
    // At the very start there is nothing to continue, and such a byte becomes an entry of its own.
    if ((c & 0xC0) != 0x80 || out.empty())
      out.emplace_back(1, static_cast<char>(c));
    else
      out.back() += static_cast<char>(c);
  }
  return out;
}

bool Allowed(ContentType type, const std::string& before, const std::string& ch) {
  if (type == ContentType::Text) return ch != "\n" && ch != "\r";
  if (ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9') return true;
  // The sign is judged against the text accepted so far, so it can only come first.
  if (ch == "-") return before.empty();
  if (ch == ".") return type == ContentType::Decimal && before.find('.') == std::string::npos;
  return false;
}

}  // namespace

std::string AcceptTyped(ContentType type, int limit, const std::string& current, const std::string& typed) {
  std::string out = current;
  size_t count = Characters(current).size();
  for (const std::string& ch : Characters(typed)) {
    // Only accepted characters count towards the limit: an integer field with limit 3 holding "12"
    // turns a typed "a34" into "123". Text already in `current` is neither filtered nor cut here.
    if (limit > 0 && count >= static_cast<size_t>(limit)) break;
    if (!Allowed(type, out, ch)) continue;
    out += ch;
    ++count;
  }
  return out;
}

std::string DropLastCharacter(std::string text) {
  while (!text.empty()) {
    unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Bytes go until the one that starts the character is gone: for é, A9 is a continuation and
    // the loop goes on, then C3 ends it.
    if ((last & 0xC0) != 0x80) break;
  }
  return text;
}

void InputField::OnCreate() {
  // No onChange here: creation only brings the stored text under the rules and shows it.
  text_ = AcceptTyped(contentType, characterLimit, "", text_);
  Show();
}

void InputField::SetText(const std::string& t) { Set(t, true); }
void InputField::SetTextSilently(const std::string& t) { Set(t, false); }

void InputField::Set(const std::string& t, bool notify) {
  // The whole text is filtered anew, so a changed contentType or characterLimit takes hold at the
  // next edit.
  std::string next = AcceptTyped(contentType, characterLimit, "", t);
  // Unchanged text raises nothing, which also stops a listener that sets the same text again from
  // looping.
  if (next == text_) return;
  text_ = next;
  Show();
  if (notify) onChange.Invoke(text_);
}

void InputField::Show() {
  if (Label* l = caption.Get()) l->SetText(text_);
}

void InputField::PressKey(const std::string& key) {
  if (key == kBackspaceKey) {
    Set(DropLastCharacter(text_), true);
  } else if (key == kEnterKey) {
    // A selected field ends its edit by giving up the selection; otherwise nothing would be
    // deselected, so the handler is called directly.
    if (UiInput* ui = UiInput::Current(); ui && ui->Selected() == this)
      ui->ClearSelection();
    else
      OnUiDeselect();
  } else {
    Set(AcceptTyped(contentType, characterLimit, text_, key), true);
  }
}

void InputField::OnUiKeys(const std::vector<std::string>& keys, const std::string& typed) {
  // Typed text goes in before the named keys, so an Enter in the same call ends the edit with it
  // included.
  if (!typed.empty()) Set(AcceptTyped(contentType, characterLimit, text_, typed), true);
  for (const std::string& k : keys)
    if (k == kBackspaceKey || k == kEnterKey) PressKey(k);
}

void InputField::OnUiPress(const PointerEvent&) {
  UiInput* ui = UiInput::Current();
  if (ui && ui->input.touch && screenPad) OpenPad();
}

void InputField::OnUiDeselect() {
  // A key of our own pad takes the selection only for its press.
  UiInput* ui = UiInput::Current();
  // Closing the pad here would destroy the key that is being pressed, before its click.
  if (auto* key = dynamic_cast<PadKey*>(ui ? ui->Selected() : nullptr); key && key->field.Get() == this) return;
  ClosePad();
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Control::OnDisable();
  // The pad is not a child of the field, so it has to be closed explicitly.
  ClosePad();
}

void InputField::OpenPad() {
  if (pad_) return;
  bool numeric = contentType != ContentType::Text;
  std::vector<std::string> keys;
  if (numeric) {
    keys = {"1", "2", "3", kBackspaceKey, "4", "5", "6", "-", "7", "8", "9", ".", "0", kEnterKey};
    // Index 11 is the point; changing the list above moves it.
    if (contentType == ContentType::Integer) keys.erase(keys.begin() + 11);
  } else {
    for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
    for (const char* k : {",", ".", "?", " ", kBackspaceKey, kEnterKey}) keys.emplace_back(k);
  }
  const int columns = numeric ? 4 : 8;
  const Vec2 cell = numeric ? Vec2{120, 64} : Vec2{76, 64};
  constexpr float kInset = 16;
  // Rounded up: 14 or 13 keys in 4 columns and 32 keys in 8 all make 4 rows. The height is then 4
  // * 72 - 8 + 32 = 312, as the last row has no gap below it.
  int rows = static_cast<int>((keys.size() + columns - 1) / columns);
  float height = rows * (cell.y + kGapStep) - kGapStep + 2 * kInset;

  Object& pad = World::Current().CreateObject("Pad");
  auto& canvas = pad.Add<Canvas>();
  canvas.sortOrder = kPadSortOrder;
  // At the bottom of the screen, unless the field lies there: the pupil must see what they type.
  bool atTop = false;
  // The height is in design pixels and the field's rectangle in screen pixels, hence the scale: at
  // 1.5, a field whose lower edge is below 320 * 1.5 = 480 sends the pad to the top.
  if (RectLayout* own = Layout()) atTop = own->ScreenRect().y < (height + kGapStep) * own->Scale();
  Placement where = atTop ? Placement{{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}}
                          : Placement{{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, height}};
  Object& tray = AddPart(pad, "Keys", where);
  AddPanel(tray, look::Line(), 0);
  auto& grid = tray.Add<LayoutGroup>();
  grid.kind = LayoutKind::Grid;
  grid.cellSize = cell;
  grid.columns = columns;
  // One step is kGapStep; this and the padding must agree with the height worked out above.
  grid.spacing = 1;
  grid.padding = {kInset, kInset};
  grid.childAlignment = Alignment::Top;
  for (const std::string& k : keys) {
    Object& keyObject = AddPart(tray, k, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, cell});
    bool action = k == kBackspaceKey || k == kEnterKey;
    AddPanel(keyObject, k == kEnterKey ? look::Accent() : look::Card(), 12);
    auto& key = keyObject.Add<PadKey>();
    key.field = Ref<InputField>(this);
    key.key = k;
    // Only the caption differs: PadKey still sends k, so "Space" types a blank.
    std::string shown = k == kBackspaceKey ? "\xE2\x86\x90" : k == kEnterKey ? "Done" : k == " " ? "Space" : k;
    Label& text = AddText(keyObject, shown, action ? 22 : look::kBodySize, TextAlign::Center, 4);
    text.color = k == kEnterKey ? Color::White() : look::Ink();
    text.style = action ? FontStyle::Bold : FontStyle::Regular;
  }
  pad_ = Ref<Object>(&pad);
}

void InputField::ClosePad() {
  if (Object* pad = pad_.Get()) {
    pad->SetActive(false);
    World::Current().Destroy(*pad);
  }
  // Reset even when the object is already gone, so that OpenPad can build a new pad.
  pad_.Reset();
}

void PadKey::OnUiClick(const PointerEvent&) {
  InputField* f = field.Get();
  if (!f) return;
  UiInput* ui = UiInput::Current();
  // The field keeps the selection; the key only borrows it for its press.
  if (ui) ui->Select(f);
  // Without a UiInput there is no selection to clear, and PressKey ends the edit itself.
  if (key == kEnterKey && ui) {
    ui->ClearSelection();
    return;
  }
  f->PressKey(key);
}

}  // namespace explore
