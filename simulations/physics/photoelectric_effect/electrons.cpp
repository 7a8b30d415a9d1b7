/*
 * Flies electrons to their targets while fading them, and recycles them through a pool. The pool
 * is simply the manager's children: taking an electron moves it out to the manager's parent, and
 * once its alpha reaches zero it hands itself back.
 */
#include "simulations/physics/photoelectric_effect/electrons.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace PHOTOELECTRIC_EFFECT {

COMPONENT(ElectronController, FIELDS(speed, electronImage), REQUIRED(electronImage));
COMPONENT(ElectronPoolManager, FIELDS(InitiatingPoint, ElectronTemplate, poolSize),
          REQUIRED(InitiatingPoint, ElectronTemplate));

// It moves, then fades by the frame's time: an electron lives one second of the lab's time.
void ElectronController::OnFrame() {
  if (Target != explore::Vec3{}) {
    explore::Vec3 at = Owner().Position();
    explore::Vec3 toGoal = Target - at;
    float step = speed * explore::FrameTime();
    float left = toGoal.Length();
    // Landing exactly on Target prevents overshoot and a division by zero once there. At speed
    // 1000 and a 0.02 s frame the step is 20: with 50 left it covers 20/50 of the way, with 15
    // left it lands.
    Owner().SetPosition(left <= step ? Target : at + toGoal * (step / left));
  }
  if (electronImage->color.a <= 0) {
    if (ElectronPoolManager* pool = ElectronPoolManager::Instance()) pool->ReturnElectronToPool(Owner());
    return;
  }
  electronImage->color.a -= explore::FrameTime();
}

// Readies the electron for reuse: with alpha left at zero, its next OnFrame would send it straight
// back.
void ElectronController::OnDisable() {
  Target = {};
  if (electronImage) electronImage->color.a = 1;
}

void ElectronPoolManager::OnCreate() {
  if (!Register()) return;
  for (int i = 0; i < poolSize; ++i) {
    explore::Object& copy = explore::World::Current().Instantiate(*ElectronTemplate, &Owner());
    copy.SetActive(false);
    copy.SetPosition(InitiatingPoint->Position());
  }
}

explore::Object& ElectronPoolManager::GetElectronFromPool() {
  explore::Object* electron = Owner().ChildCount() > 0 ? &Owner().Child(0) : nullptr;
  // An empty pool makes a new electron, which joins the pool on its return, so the pool can grow
  // past poolSize.
  if (!electron) electron = &explore::World::Current().Instantiate(*ElectronTemplate, &Owner());
  electron->SetPosition(InitiatingPoint->Position());
  electron->SetParent(Owner().Parent());
  electron->SetActive(true);
  return *electron;
}

void ElectronPoolManager::ReturnElectronToPool(explore::Object& electron) {
  electron.SetActive(false);
  electron.SetParent(&Owner());
  electron.SetPosition(InitiatingPoint->Position());
}

}  // namespace PHOTOELECTRIC_EFFECT
