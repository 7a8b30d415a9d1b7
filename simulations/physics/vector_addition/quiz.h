#pragma once
// The quiz: two or three random vectors to lay head to tail, then the resultant drawn out of the start marker on the
// first vector's tail. A right resultant earns the congratulation panel.
#include "engine/audio/audio_source.h"
#include "engine/ui/dropdown.h"
#include "simulations/physics/vector_addition/lab.h"

namespace vectors {

// The prompts.
inline constexpr const char* kArrange = "Join these vectors head to tail";
inline constexpr const char* kDrawNow = "Now draw the resultant";
inline constexpr const char* kGenerate = "Generate new vectors";
// Once the resultant is right the card says what comes next, not the step already done.
inline constexpr const char* kDone = "Press New vectors for another one";
// The start marker: a press on it draws the resultant, its head this far above the marker.
inline constexpr const char* kStartName = "Start";
constexpr float kDrawLift = 5;

class QuizTextController : public TextController {
 protected:
  bool Visible() const override;
};

class QuizSelectedVectorController : public SelectedVectorController {
 public:
  void OnSeselection() { Deselect(); }
  void OnSelectionOf(QuizTextController& label) { OnSelection(label); }

 protected:
  Ref<TextController>& Selected() override { return explore::SceneShared<VectorSelections>().quiz; }
  bool Lost(TextController& label) const override;
};

class QuizRuleController;

class QuizGenerator : public explore::Component {
 public:
  Ref<explore::Dropdown> options;
  Ref<QuizRuleController> QRC;
  Ref<Object> Arrow1, Arrow2, Arrow3, ArrowR;
  bool Generated = false;
  formationStructure v1, v2, v3;

  void GenerateQuiz();
  void GenerateRandomVector(Object& arrow);
  void OnFrame() override;

 private:
  bool ThreeVectors() const { return options && options->Value() != 0; }
};

class QuizRuleController : public explore::Component {
 public:
  formationStructure v1, v2, v3;
  Ref<Object> vec1, vec2, vec3, vecR;
  bool isValid = false;
  int max = 4;
  bool vector3 = false;
  Ref<explore::Label> text;
  Ref<Object> CongratPanel, SimulationPanel;
  Ref<explore::AudioSource> simpleSound, congratsSound;
  bool HasDrawnCorrectly = false;
  bool alreadyPlayedSimple = false;
  bool alreadyPlayedCongrats = false;

  void OnFrame() override;
  void ResetRule();
  void Reset();
  void CheckValidity();
  void ValidPlacement();
  void CheckValidityForVector2();
  bool CheckPlacementForVector2();
  bool CheckIfComplete() const { return HasDrawnCorrectly; }

 private:
  void Lock(bool locked);
  void Congratulate();
  void Prompt(const char* words);
  Chain chain_;
};

class DrawResultantController : public explore::Component {
 public:
  Ref<QuizGenerator> QG;
  Ref<QuizRuleController> QRC;
  Ref<Object> Resultant;
  Ref<Object> SnappedElement;
  explore::Vec2 offset;
  std::vector<Ref<explore::SpriteRenderer>> Arrow;
  Ref<Object> ResultantVector;

  void OnFrame() override;

 private:
  void ShowArrow(bool shown);
};

// The chain of the quiz vectors as laid now, counted only when the last head is on the grid, where a resultant can
// reach it.
Chain QuizChain(const Ref<Object> (&vectors)[3], bool three);

}  // namespace vectors
