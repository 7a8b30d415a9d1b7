/*
 * Provides a component that appends its lifecycle calls to one shared list, as its label plus a
 * suffix such as ".create", so tests can compare the order of calls across objects as text.
 */
#pragma once
// Small components for the scene tests: they record what the engine calls on them.
#include <string>
#include <vector>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace explore::testing {

// The list lasts as long as the process, so entries from an earlier test remain until someone
// clears them.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A record held in a component field.
struct Entry {
  std::string name;
  float level = 1;
  Ref<Object> where;
};
RECORD(Entry, name, level, where);

class Recorder : public Component {
 public:
  std::string label = "?";
  Ref<Object> target;
  Ref<Recorder> peer;
  float value = 0;
  std::vector<Ref<Object>> items;
  Listeners<float> changed;
  std::vector<Entry> entries;

  void OnCreate() override { Calls().push_back(label + ".create"); }
  void OnEnable() override { Calls().push_back(label + ".enable"); }
  void OnStart() override { Calls().push_back(label + ".start"); }
  void OnFrame() override {
    // Off unless asked for, so that frames do not crowd out the other calls.
    if (logFrames) Calls().push_back(label + ".frame");
  }
  void OnDisable() override { Calls().push_back(label + ".disable"); }
  void OnDestroy() override { Calls().push_back(label + ".destroy"); }
  void SetValue(float v) { value = v; }
  void Ping() { Calls().push_back(label + ".ping"); }
  void DestroyTarget() {
    // An unset or already destroyed target reads as null, and nothing happens.
    if (Object* t = target.Get()) World::Current().DestroyNow(*t);
  }
  bool logFrames = false;
};

}  // namespace explore::testing
