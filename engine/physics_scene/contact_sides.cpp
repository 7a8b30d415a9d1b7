/*
 * Looks up the two colliders of a contact by key and hands the event to the components on each
 * side. DeliverPair() copies both sides and calls DeliverContact() once per side, which builds
 * that side's view of the event and passes it to the collider's object, then to its body's object.
 */
#include "engine/physics_scene/contact_sides.h"

#include <utility>

#include "engine/scene/world.h"

namespace explore {

void ContactSides::SetBodyObject(uint64_t key, Ref<Object> bodyObject) {
  // An unknown key is ignored and no entry is made for it.
  if (auto it = sides_.find(key); it != sides_.end()) it->second.bodyObject = bodyObject;
}

const ContactSide* ContactSides::Find(uint64_t key) const {
  auto it = sides_.find(key);
  return it == sides_.end() ? nullptr : &it->second;
}

namespace {

void DeliverTo(Object& target, ContactPhase phase, const ContactEvent& e) {
  // Checked once, before the first handler; a handler that hides the object does not end this
  // loop.
  if (!target.Active()) return;
  std::vector<Ref<Component>> components;
  // Handlers may add or destroy components, so the loop runs over refs taken beforehand and skips
  // those that no longer resolve.
  for (auto& c : target.Components()) components.emplace_back(c.get());
  for (auto& r : components) {
    Component* c = r.Get();
    if (!c) continue;
    switch (phase) {
      case ContactPhase::Begin:
        World::Guard(c, "OnContactBegin", [&] { c->OnContactBegin(e); });
        break;
      case ContactPhase::Stay:
        World::Guard(c, "OnContactStay", [&] { c->OnContactStay(e); });
        break;
      case ContactPhase::End:
        World::Guard(c, "OnContactEnd", [&] { c->OnContactEnd(e); });
        break;
    }
  }
}

}  // namespace

void DeliverContact(const ContactSide& self, const ContactSide& partner, ContactPhase phase, bool trigger, Vec3 point,
                    Vec3 normal) {
  ContactEvent e;
  e.other = partner.object;
  e.collider = partner.collider;
  e.ownCollider = self.collider;
  e.trigger = trigger;
  e.point = point;
  e.normal = normal;
  // Copies of the refs: a handler may destroy either side.
  Ref<Object> own = self.object, body = self.bodyObject;
  if (Object* o = own.Get()) DeliverTo(*o, phase, e);
  // When the body sits on the collider's own object this test keeps its components from getting
  // the event twice.
  if (!(body == own))
    if (Object* b = body.Get()) DeliverTo(*b, phase, e);
}

void DeliverPair(const ContactSides& sides, uint64_t a, uint64_t b, ContactPhase phase, bool trigger, Vec3 point,
                 Vec3 normal) {
  const ContactSide* sa = sides.Find(a);
  const ContactSide* sb = sides.Find(b);
  // If either key is unknown, neither side hears of the contact.
  if (!sa || !sb) return;
  // Copied: a handler may add sides and move the table.
  ContactSide first = *sa, second = *sb;
  DeliverContact(first, second, phase, trigger, point, normal);
  // The first side's handlers have all run by now. A normal of (0, 1, 0) for a reaches b as (0,
  // -1, 0).
  DeliverContact(second, first, phase, trigger, point, -normal);
}

}  // namespace explore
