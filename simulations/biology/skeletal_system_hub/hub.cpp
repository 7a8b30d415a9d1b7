/*
 * Swaps the hub panel for a live copy of one mode and back. Open hides the panel and makes the
 * copy, Replace exchanges a running copy for a new one, and BackToMainMenu destroys the live
 * copies and shows the panel. The three handler refs are the shared state that tells these methods
 * what is live. The button components at the end reach the hub through its single instance.
 */
#include "simulations/biology/skeletal_system_hub/hub.h"

#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "shell/navigation/navigation.h"

using namespace explore;

COMPONENT(SkeletalSystem,
          FIELDS(btn_Drag_drop, btn_Self_lebel, btn_Assembling, assembling_prefab, Labling_prefab, Zoom_in_prefab,
                 Skeltal_System, LablingGameObjectHandler, assemblingGameObjectHandler, Zoom_inGameObjectHandler),
          HANDLERS(BackToMainMenu, Reset_labling, Reset_assembling, Reset_zoomin));
COMPONENT(Lablingsystem, HANDLERS(Reset, mainmenu));
COMPONENT(Assemblingsystem, HANDLERS(Reset, mainmenu));
COMPONENT(Firstdrag, HANDLERS(Reset, mainmenu));

void SkeletalSystem::OnStart() {
  if (btn_Drag_drop)
    Listen(btn_Drag_drop->onClick, [this] { Open(Labling_prefab, LablingGameObjectHandler, kLabellingMode, false); });
  if (btn_Self_lebel)
    Listen(btn_Self_lebel->onClick, [this] { Open(Zoom_in_prefab, Zoom_inGameObjectHandler, kNamingMode, true); });
  if (btn_Assembling)
    Listen(btn_Assembling->onClick,
           [this] { Open(assembling_prefab, assemblingGameObjectHandler, kAssemblingMode, false); });
}

Ref<Object> SkeletalSystem::Copy(const Ref<Object>& prefab, const char* name) {
  if (!prefab) return {};
  Object& copy = World::Current().Instantiate(*prefab);
  copy.SetName(name);
  // The templates are kept hidden, so the copy has to be switched on.
  copy.SetActive(true);
  return Ref<Object>(&copy);
}

void SkeletalSystem::Open(const Ref<Object>& prefab, Ref<Object>& handler, const char* name, bool portrait) {
  navigation::TurnScreen(portrait);
  if (Skeltal_System) Skeltal_System->SetActive(false);
  handler = Copy(prefab, name);
}

// Leaves the panel and the screen's orientation alone, so a naming quiz that is restarted stays in
// portrait.
void SkeletalSystem::Replace(const Ref<Object>& prefab, Ref<Object>& handler, const char* name) {
  if (Object* old = handler.Get()) {
    // Switched off first, so that hiding the old copy does not depend on when Destroy takes
    // effect.
    old->SetActive(false);
    World::Current().Destroy(*old);
  }
  handler = Copy(prefab, name);
}

void SkeletalSystem::BackToMainMenu() {
  Log::Info("Go back to main menu----");
  if (Skeltal_System) Skeltal_System->SetActive(true);
  navigation::TurnScreen(false);
  // Goes through pointers so that Reset clears the hub's own fields; modes that are not open have
  // empty refs and are passed over.
  for (Ref<Object>* live : {&LablingGameObjectHandler, &assemblingGameObjectHandler, &Zoom_inGameObjectHandler}) {
    if (Object* o = live->Get()) {
      o->SetActive(false);
      World::Current().Destroy(*o);
    }
    live->Reset();
  }
}

void SkeletalSystem::Reset_labling() { Replace(Labling_prefab, LablingGameObjectHandler, kLabellingMode); }
void SkeletalSystem::Reset_assembling() { Replace(assembling_prefab, assemblingGameObjectHandler, kAssemblingMode); }
void SkeletalSystem::Reset_zoomin() { Replace(Zoom_in_prefab, Zoom_inGameObjectHandler, kNamingMode); }

namespace {
template <class F>
void OnHub(F f) {
  // Without a hub instance the buttons do nothing.
  if (SkeletalSystem* hub = SkeletalSystem::Instance()) f(*hub);
}
}  // namespace

void Lablingsystem::Reset() {
  OnHub([](SkeletalSystem& h) { h.Reset_labling(); });
}
void Lablingsystem::mainmenu() {
  OnHub([](SkeletalSystem& h) { h.BackToMainMenu(); });
}
void Assemblingsystem::Reset() {
  OnHub([](SkeletalSystem& h) { h.Reset_assembling(); });
}
void Assemblingsystem::mainmenu() {
  OnHub([](SkeletalSystem& h) { h.BackToMainMenu(); });
}
// Despite its name, this belongs to the naming mode, so its reset goes to Reset_zoomin.
void Firstdrag::Reset() {
  OnHub([](SkeletalSystem& h) { h.Reset_zoomin(); });
}
void Firstdrag::mainmenu() {
  OnHub([](SkeletalSystem& h) { h.BackToMainMenu(); });
}
