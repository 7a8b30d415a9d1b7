#pragma once
// The free mode around the vectors: the pointer, the labels and statistics, the resultant that follows the sum, the
// head-to-tail check that lights the resultant up, and the mode button.
#include <vector>

#include "engine/scene/scene_messages.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/physics/vector_addition/vector_rules.h"
#include "simulations/physics/vector_addition/vectors.h"

namespace vectors {

class QuizGenerator;
class QuizRuleController;
class SelectedVectorController;
class TextController;

struct formationStructure {
  bool head = false;
  bool Tail = false;
};

// The labels chosen in the lab and in the quiz, one each; they belong to the scene.
struct VectorSelections {
  Ref<TextController> lab, quiz;
};

// A vector's label: it stands by the vector on the grid and, when chosen, fills the statistics panel.
class TextController : public explore::Component {
 public:
  Ref<TailController> tailController;
  Ref<explore::Label> MagnitudeText, AngleText, XText, YText;
  Ref<SelectedVectorController> selection;  // told when the label is tapped

  void OnLateFrame() override;
  void ShowValues();
  void OnTap();
  Object& Root() const;
  explore::Image* Chip() const;

 protected:
  virtual bool Visible() const;
  void SetVisible(bool visible);

 private:
  // Moves the letter's anchor off any other vector that runs across its place.
  void KeepClearOfOtherVectors();
  float side_ = 0, gap_ = 0;  // the scene's place for the letter: which side of the vector and how far off
};

// A tray vector's letter: shown beside it while it lies in the tray, where its label on the grid is not shown.
class TrayLetter : public explore::Component {
 public:
  Ref<TailController> tail;
  Ref<Object> letter;

  void OnLateFrame() override;
};

class SelectedVectorController : public explore::Component {
 public:
  Ref<Object> NoVectorSelectedDisplay;
  std::vector<Ref<Object>> Stats;

  void OnSelection(TextController& label);
  void OnFrame() override;
  bool IsSelected(const TextController& label) { return Selected().Get() == &label; }

 protected:
  virtual Ref<TextController>& Selected() { return explore::SceneShared<VectorSelections>().lab; }
  virtual bool Lost(TextController& label) const;
  void Deselect();
};

class ResultantController : public explore::Component {
 public:
  Ref<Object> A, B, C;
  std::vector<Ref<explore::SpriteRenderer>> renderers;
  void OnFrame() override;
};

// Sets the resultant's arrowhead and bar to the arrowhead's colour at this opacity.
void SetResultantAlpha(Object& resultant, float alpha);
// The chain of the three vectors as they lie now; `takesPart` says which count.
Chain ChainOf(const Ref<Object> (&vectors)[3], const std::array<bool, 3>& takesPart, int expected);
// Whether the resultant runs from the first vector's tail to the last one's head.
bool ResultantAcross(const Object& resultant, const Object& first, const Object& last);

class RuleController : public explore::Component {
 public:
  formationStructure v1, v2, v3;
  Ref<Object> vec1, vec2, vec3, vecR;
  Ref<explore::Label> Hint;  // the top bar's hint, which says what to do next
  Ref<Object> Success;       // a mark on the stage, shown while R is laid right
  bool isValid = false;
  int max = 4;

  void OnFrame() override;
  void Reset();
  void CheckValidity();
  void ValidPlacement();

 private:
  Chain chain_;
};

// The one pointer handler: grabs a head or a body and moves it, lifted above the finger.
class TouchController : public explore::Component {
 public:
  Ref<Object> SnappedElement;
  explore::Vec2 offset;
  void OnFrame() override;
};

enum class SimulationType { Simple, Quiz };

class ButtonController : public explore::Component {
 public:
  std::vector<Ref<Object>> Quiz;
  std::vector<Ref<Object>> Simulation;
  Ref<explore::Label> ButtonText, Hint;
  Ref<QuizGenerator> QG;
  Ref<QuizRuleController> QRC;
  SimulationType type = SimulationType::Simple;

  void OnTypeSelection();
  void OnQuiz();
  void OnSimulation();
};

explore::Vec3 PointerWorld(explore::Vec2 screen);

}  // namespace vectors

ENUM_NAMES(vectors::SimulationType, "Simple", "Quiz");
