#pragma once
// The vector objects of the lab and their parts. A vector's root stands at its tail; child 0 is the head (its child
// 0 the arrowhead), child 1 the body pivot (its child 0 the body bar, which the pupil grabs, with the label anchor
// as its child). Quiz vectors carry the start marker as child 2. The quiz twins differ only where marked.
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace vectors {

enum class VectorType { Simple, Resultant, QuizSimple, QuizResultant };

using explore::Object;
using explore::Ref;

Object& HeadOf(const Object& root);
Object& PivotOf(const Object& root);
Object& BarOf(const Object& root);
explore::SpriteRenderer* TipRenderer(const Object& root);
explore::SpriteRenderer* BarRenderer(const Object& root);
// The head's offset from the tail: the vector's components.
explore::Vec2 Components(const Object& root);

// Saves the start pose on the first frame, and eases the vector back to it.
class RestorationController : public explore::Component {
 public:
  explore::Vec3 vectorPosition, vectorLocalEulers, vectorScale;
  explore::Vec3 headerPosition, headerLocalEulers, headerScale;
  explore::Vec3 length1Position, length1LocalEulers, length1Scale;
  explore::Vec3 length2Position, length2LocalEulers, length2Scale;
  VectorType Type = VectorType::Simple;

  void OnStart() override;
  void Restore();
};

class TailController;

class HeadController : public explore::Component {
 public:
  Ref<RestorationController> restorationController;
  Ref<TailController> tailController;

  void OnStart() override;
  void OnLateFrame() override;
  void ChangePos(explore::Vec3 position);

 protected:
  bool quiz_ = false;
};

class QuizHeadController : public HeadController {
 public:
  QuizHeadController() { quiz_ = true; }
};

class LengthController : public explore::Component {
 public:
  Ref<Object> Head;
  float offset = 0.5f;
  void OnLateFrame() override;
};

class QuizLengthController : public LengthController {};

class TailController : public explore::Component {
 public:
  Ref<RestorationController> restorationController;
  Ref<Object> Vector;
  Ref<Object> Head;
  bool Outside = true;

  void OnFrame() override;
  void OnLateFrame() override;
  void ChangePos(explore::Vec3 position);

 protected:
  void Snap();
  bool quiz_ = false;
};

// Quiz vectors have no tray: they are kept on the grid every frame.
class QuizTailController : public TailController {
 public:
  QuizTailController() {
    quiz_ = true;
    Outside = false;
  }
};

}  // namespace vectors

ENUM_NAMES(vectors::VectorType, "Simple", "Resultant", "QuizSimple", "QuizResultant");
