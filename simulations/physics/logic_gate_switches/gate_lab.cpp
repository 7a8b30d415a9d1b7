/*
 * Runs the board of the chosen gate. A tap on a lever flips the closed flag of its path; in each
 * frame the gate controller reads the two flags, has Evaluate work out the gate, and sets the path
 * speeds, bulb, table row and texts from the result. Paths and controller meet only in
 * IsCircuitClose and NormalizedPeak, so neither has to tell the other of a change.
 */
#include "simulations/physics/logic_gate_switches/gate_lab.h"

#include "engine/scene/schema.h"

namespace LogicGate {

COMPONENT(GateCurrentFlowController, FIELDS(LengthPerPart, Marker, CoilEdges, NormalizedPeak, IsCircuitClose),
          HANDLERS(OnButtonSet, OnNormalizedPeakSet));
COMPONENT(SwitchLever, FIELDS(path, handle));
COMPONENT(LogicGateController,
          FIELDS(type, OR_GATE, AND_GATE, Switch_OR_1, Switch_OR_2, Switch_OR_Main, OR_BulbSprite, OR_Options,
                 OR_SwitchAText, OR_SwitchBText, OR_OutputText, Switch_AND_1, Switch_AND_2, Switch_AND_Main,
                 AND_BulbSprite, AND_Options, AND_SwitchAText, AND_SwitchBText, AND_OutputText),
          HANDLERS(OnOrGate, OnAndGate));

constexpr float kOpenDegrees = 30;
constexpr float kTurnSeconds = 0.1f;
constexpr float kSpeedFactor = 2;

void GateCurrentFlowController::OnStart() {
  Build();
  if (Owner().Active()) {
    ShowMarkers();
  } else {
    // shown_ is left as it is here; OnEnable works it out again through ShowMarkers.
    SetMarkersActive(false);
  }
}

void GateCurrentFlowController::ShowMarkers() {
  shown_ = NormalizedPeak != 0;
  SetMarkersActive(shown_);
}

void GateCurrentFlowController::OnFrame() {
  // Markers are switched only when the speed turns to or from zero; a change from 0.4 to 0.2 just
  // slows them.
  if ((NormalizedPeak != 0) != shown_) ShowMarkers();
  Circulate(NormalizedPeak, kSpeedFactor);
}

void GateCurrentFlowController::OnButtonSet(Ref<Object> handle) {
  // The flag flips at once and the lever follows, so the gate's output does not wait for the turn
  // to end.
  IsCircuitClose = !IsCircuitClose;
  StartRoutine(Turn(handle, IsCircuitClose ? 0 : kOpenDegrees));
}

// Turns the lever to its new angle at an even rate.
explore::Routine GateCurrentFlowController::Turn(Ref<Object> handle, float to) {
  if (!handle) co_return;
  float from = handle->LocalEuler().z;
  // Brings the angle into -180 to 180, so that a lever at 350 degrees turns to 0 through 10
  // degrees and not through 350.
  if (from > 180) from -= 360;
  for (float t = 0; t < kTurnSeconds;) {
    co_await explore::NextFrame();
    t += explore::FrameTime();
    // The lever may have gone while the routine waited for the frame.
    if (!handle) co_return;
    // Held at 1 so that the turn ends exactly on its target whatever the frame time. With frames
    // of 0.04 s, closing from 30 degrees goes through 18 and 6 to 0.
    float k = t >= kTurnSeconds ? 1 : t / kTurnSeconds;
    handle->SetLocalEuler({0, 0, from + (to - from) * k});
  }
}

void SwitchLever::OnPointerTap(const explore::PointerEvent&) {
  if (path) path->OnButtonSet(handle);
}

namespace {
bool Closed(const Ref<GateCurrentFlowController>& s) { return s && s->IsCircuitClose; }
void Speed(const Ref<GateCurrentFlowController>& s, float v) {
  if (s) s->NormalizedPeak = v;
}
void Show(const std::vector<Ref<SpriteRenderer>>& bulb, Ref<Object>& rows, Ref<Label>* texts, const GateState& s) {
  for (auto& b : bulb)
    if (b) b->SetEnabled(s.bulb);
  if (rows) {
    // Hides every row first, so at most one is lit; a row number past the last child leaves them
    // all hidden.
    for (size_t i = 0; i < rows->ChildCount(); ++i) rows->Child(i).SetActive(false);
    if (static_cast<size_t>(s.row) < rows->ChildCount()) rows->Child(static_cast<size_t>(s.row)).SetActive(true);
  }
  const std::string* values[] = {&s.a, &s.b, &s.output};
  for (int i = 0; i < 3; ++i)
    if (texts[i]) texts[i]->SetText(*values[i]);
}
}  // namespace

void LogicGateController::OnFrame() {
  if (type == GateType::OR) {
    GateState s = Evaluate(type, Closed(Switch_OR_1), Closed(Switch_OR_2));
    Speed(Switch_OR_1, s.first);
    Speed(Switch_OR_2, s.second);
    Speed(Switch_OR_Main, s.main);
    Ref<Label> texts[] = {OR_SwitchAText, OR_SwitchBText, OR_OutputText};
    Show(OR_BulbSprite, OR_Options, texts, s);
  } else {
    GateState s = Evaluate(type, Closed(Switch_AND_1), Closed(Switch_AND_2));
    // Evaluate gives branch speeds only for OR, so on this board just the common path is driven.
    Speed(Switch_AND_Main, s.main);
    Ref<Label> texts[] = {AND_SwitchAText, AND_SwitchBText, AND_OutputText};
    Show(AND_BulbSprite, AND_Options, texts, s);
  }
}

void LogicGateController::OnOrGate() {
  if (AND_GATE) AND_GATE->SetActive(false);
  if (OR_GATE) OR_GATE->SetActive(true);
  type = GateType::OR;
}

void LogicGateController::OnAndGate() {
  if (OR_GATE) OR_GATE->SetActive(false);
  if (AND_GATE) AND_GATE->SetActive(true);
  type = GateType::AND;
}

}  // namespace LogicGate
