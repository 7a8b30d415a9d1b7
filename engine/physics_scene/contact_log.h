/*
 * Appends a line for each event to one list shared by all logs, so a test can check the order of
 * events across several objects. Lines pile up until the test clears or takes them.
 */
#pragma once
// A component for tests that writes down each contact and pointer event its object gets, as "label.what:partner".
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore::testing {

inline std::vector<std::string>& Log() {
  // A static inside an inline function is a single list for the whole program, made on the first
  // call.
  static std::vector<std::string> lines;
  return lines;
}

class ContactLog : public Component {
 public:
  std::string label = "?";
  ContactEvent last;

  void OnContactBegin(const ContactEvent& e) override { Note("begin", e); }
  void OnContactStay(const ContactEvent& e) override { Note("stay", e); }
  void OnContactEnd(const ContactEvent& e) override { Note("end", e); }
  void OnPointerPress(const PointerEvent&) override { Log().push_back(label + ".press"); }
  void OnPointerDrag(const PointerEvent&) override { Log().push_back(label + ".drag"); }
  void OnPointerRelease(const PointerEvent&) override { Log().push_back(label + ".release"); }
  void OnPointerTap(const PointerEvent&) override { Log().push_back(label + ".tap"); }
  void OnPointerEnter(const PointerEvent&) override { Log().push_back(label + ".enter"); }
  void OnPointerExit(const PointerEvent&) override { Log().push_back(label + ".exit"); }

 private:
  void Note(const char* what, const ContactEvent& e) {
    // Kept whole, so a test can look at the point, normal and trigger flag that the line leaves
    // out.
    last = e;
    Object* other = e.other.Get();
    // The partner may already be destroyed when the event arrives; a log labelled Box then writes
    // "Box.end:(gone)".
    Log().push_back(label + "." + what + ":" + (other ? other->Name() : "(gone)"));
  }
};

}  // namespace explore::testing
