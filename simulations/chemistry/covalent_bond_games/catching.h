#pragma once
// The catching game's items: the atoms that fall, the flask that catches them, its mouth and the floor below the
// play field.
#include <string>
#include <vector>

#include "engine/physics_scene/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace CovalentBond {

using explore::Ref;

// How an element's atom looks: its ball and the colour of its symbol.
struct AtomLook {
  std::string Atom;
  explore::SpriteRef sprite;
  explore::Color textColor;
};
RECORD(AtomLook, Atom, sprite, textColor);

// A falling atom: a ball with its symbol, a 2D body and a collider.
class ElementItem : public explore::Component {
 public:
  Ref<explore::WorldText> element_Text;
  Ref<explore::SpriteRenderer> element_Sprite;
  Ref<explore::Rigidbody2D> rb;
  std::vector<AtomLook> looks;
  std::string Id;

  void OnCreate() override;
  // The atom becomes one of this element: its symbol and its colour.
  void SetId(const std::string& atom);
  void SetElementText(const std::string& text);
  const std::string& GetId() const { return Id; }
  // Caught: it stops falling and touching anything, and rides in the flask.
  void Settle();
  void OnContactBegin(const explore::ContactEvent& e) override;
};

// The catching flask: pressed and dragged left and right along the bench, it carries what it caught.
class FlaskItem : public explore::Component {
 public:
  Ref<explore::Object> CracObject;  // the drag hint under the flask, shown while it rests
  float moveSpeedX = 5;
  float minLimitX = -6;
  float maxLimitX = 6;
  std::vector<Ref<explore::Object>> slots;  // where caught atoms rest inside, in order
  float settleSeconds = 0.25f;
  float settledScale = 0.85f;  // a caught atom's size in the flask
  std::vector<Ref<ElementItem>> registeredElements;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPointerPress(const explore::PointerEvent& e) override;

  explore::Object* GetCracObject() const { return CracObject.Get(); }
  void ResetFlask();
  void OnElementDetection(ElementItem& atom);

 private:
  explore::Vec3 GetMouseWorldPos() const;
  explore::Vec3 _initialPos;
  explore::Vec2 _dragOffset;
};

// The flask's mouth: an atom that falls into it is caught.
class ElementDetector : public explore::Component {
 public:
  void OnContactBegin(const explore::ContactEvent& e) override;
};

// Below the play field: an atom that falls past the flask ends here.
class DestroyElement : public explore::Component {
 public:
  void OnContactBegin(const explore::ContactEvent& e) override;
};

}  // namespace CovalentBond
