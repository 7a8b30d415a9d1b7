#include "simulations/chemistry/covalent_bond_games/bond_drawing.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_input.h"
#include "simulations/chemistry/covalent_bond_games/controllers.h"

namespace CovalentBond {

COMPONENT(LineDrawer, FIELDS(_atom, lineRendererTemplate), REQUIRED(lineRendererTemplate));
COMPONENT(CovalentBondStructureItem, FIELDS(ElementName, lineDrawers, TargetLevel, WrongConnection));

namespace {
// A line let go this close to an atom's middle ends on that atom; atoms stand more than twice as far apart.
constexpr float kSnapDistance = 1.0f;
constexpr float kFarAway = 1000;
// An atom's ball: a line that would pass this close to a third atom's middle runs hidden under it.
constexpr float kAtomRadius = 0.62f;

}  // namespace

// ---- an atom that draws lines ----

void LineDrawer::SetCovalentBondStructureItem(CovalentBondStructureItem& structure) {
  _covalentBondStructureItem = Ref<CovalentBondStructureItem>(&structure);
}

explore::Vec3 LineDrawer::GetMouseWorldPosition() const {
  auto* input = explore::UiInput::Current();
  auto* camera = explore::Camera::Main();
  if (!input || !camera) return Owner().Position();
  return camera->ScreenToStage(input->FrameInput().position, Owner().Position().z);
}

void LineDrawer::OnPointerPress(const explore::PointerEvent&) {
  auto* game = GameController::Instance();
  if (!game || game->dragging() || !game->canInteract() || !_covalentBondStructureItem) return;
  AddNewLineRenderer();
  line_startPosition = Owner().Position();
  line_endPosition = GetMouseWorldPosition();
  drawing = true;
  game->SetDraggingState(true);
  UpdateLineRenderer();
}

void LineDrawer::OnFrame() {
  auto* game = GameController::Instance();
  auto* input = explore::UiInput::Current();
  if (!drawing) return;
  if (!game || !game->dragging() || !input) {
    // The match ended or the game paused under the finger: the unfinished line goes.
    drawing = false;
    RemoveLineRenderer();
    return;
  }
  if (input->FrameInput().up) {
    drawing = false;
    game->SetDraggingState(false);
    PositionValidation();
    return;
  }
  line_endPosition = GetMouseWorldPosition();
  UpdateLineRenderer();
}

void LineDrawer::AddNewLineRenderer() {
  if (!lineRendererTemplate) return;
  explore::Object& copy = explore::World::Current().Instantiate(lineRendererTemplate->Owner(), &Owner());
  copy.SetActive(true);
  _lineRenderer = Ref<explore::LineRenderer>(copy.Get<explore::LineRenderer>());
  if (_lineRenderer) _lineRenderer->SetPointCount(2);
}

void LineDrawer::RemoveLineRenderer() {
  if (auto* line = _lineRenderer.Get()) explore::World::Current().Destroy(line->Owner());
  _lineRenderer.Reset();
}

void LineDrawer::UpdateLineRenderer() {
  if (!_lineRenderer) return;
  _lineRenderer->SetPoint(0, line_startPosition);
  _lineRenderer->SetPoint(1, line_endPosition);
}

void LineDrawer::PositionValidation() {
  auto* structure = _covalentBondStructureItem.Get();
  explore::Vec3 at = GetMouseWorldPosition();
  LineDrawer* nearest = nullptr;
  float best = kFarAway;
  if (structure)
    for (auto& other : structure->GetLineDrawers()) {
      if (!other || other.Get() == this) continue;
      float d = explore::Distance(other->Owner().Position(), at);
      if (d < best) {
        best = d;
        nearest = other.Get();
      }
    }
  if (!nearest || best >= kSnapDistance) {
    RemoveLineRenderer();
    return;
  }
  // A line that would run under another atom is taken back, as one let go on empty paper is.
  std::vector<explore::Vec3> others;
  for (auto& other : structure->GetLineDrawers())
    if (other && other.Get() != this && other.Get() != nearest) others.push_back(other->Owner().Position());
  if (PassesOverAnotherAtom(Owner().Position(), nearest->Owner().Position(), others, kAtomRadius)) {
    RemoveLineRenderer();
    return;
  }
  AddConnection(*nearest);
}

void LineDrawer::AddConnection(LineDrawer& receiver) {
  BondConnection* record = nullptr;
  for (auto& c : IConnectedTo)
    if (c.lineDrawer.Get() == &receiver) record = &c;
  // A fourth line between two atoms is refused, from either end: no two atoms share more than three pairs.
  bool full = record && !record->Connectable;
  if (auto* structure = _covalentBondStructureItem.Get())
    full |= structure->LinesBetween(*this, receiver) >= kMostLines;
  if (full) {
    RemoveLineRenderer();
    auto* game = GameController::Instance();
    if (auto* ui = game ? game->GetUiControllerRef() : nullptr)
      ui->GameStatus("Three lines at most", "Two atoms share three pairs at most.");
    return;
  }
  if (record)
    record->IncreaseConnectionCount();
  else
    IConnectedTo.push_back({Ref<LineDrawer>(&receiver), receiver.GetAtom(), 1, true});
  line_endPosition = receiver.Owner().Position();
  UpdateLineRenderer();
  if (_lineRenderer && _covalentBondStructureItem) _covalentBondStructureItem->AddLine(*_lineRenderer, *this, receiver);
  _lineRenderer.Reset();  // kept: the structure has it now
}

// ---- the structure ----

void CovalentBondStructureItem::OnStart() {
  for (auto& atom : lineDrawers)
    if (atom) atom->SetCovalentBondStructureItem(*this);
}

void CovalentBondStructureItem::OnEnable() {
  Listen(Events().CheckCovalentBondsResultAction, [this] { GenerateResult(); });
}

std::vector<explore::LineRenderer*> CovalentBondStructureItem::GetLineRenderers() const {
  std::vector<explore::LineRenderer*> out;
  for (auto& l : lineRenderers)
    if (l.line) out.push_back(l.line.Get());
  return out;
}

int CovalentBondStructureItem::LinesBetween(const LineDrawer& a, const LineDrawer& b) const {
  int i = IndexOf(&a), j = IndexOf(&b);
  return i < 0 || j < 0 ? 0 : Drawn().Between(i, j);
}

int CovalentBondStructureItem::IndexOf(const LineDrawer* atom) const {
  for (size_t i = 0; i < lineDrawers.size(); ++i)
    if (lineDrawers[i].Get() == atom) return static_cast<int>(i);
  return -1;
}

void CovalentBondStructureItem::AddLine(explore::LineRenderer& line, LineDrawer& from, LineDrawer& to) {
  lineRenderers.push_back({Ref<explore::LineRenderer>(&line), Ref<LineDrawer>(&from), Ref<LineDrawer>(&to)});
  AddLineRendererOffset();
  // Lines are never taken back, so a line the molecule cannot have keeps the structure wrong.
  if (Judge() == Drawing::Wrong) WrongConnection = true;
}

void CovalentBondStructureItem::AddLineRendererOffset() {
  // The lines joining one pair of atoms, whichever end each was drawn from, in the order they were drawn: the
  // first on the straight join, the second and third either side of it along the join's normal.
  for (size_t i = 0; i < lineRenderers.size(); ++i) {
    DrawnLine& l = lineRenderers[i];
    if (!l.line || !l.from || !l.to) continue;
    int index = 0;
    for (size_t j = 0; j < i; ++j) {
      const DrawnLine& k = lineRenderers[j];
      if ((k.from.Get() == l.from.Get() && k.to.Get() == l.to.Get()) ||
          (k.from.Get() == l.to.Get() && k.to.Get() == l.from.Get()))
        ++index;
    }
    // The normal is taken along the pair in the order of the structure's atoms, so that a line drawn from either
    // end lies on the same side.
    bool forward = IndexOf(l.from.Get()) <= IndexOf(l.to.Get());
    explore::Vec3 a = l.from->Owner().Position(), b = l.to->Owner().Position();
    explore::Vec3 offset = forward ? LineOffset(a, b, index) : LineOffset(b, a, index);
    l.line->SetPoint(0, {a.x + offset.x, a.y + offset.y, a.z});
    l.line->SetPoint(1, {b.x + offset.x, b.y + offset.y, b.z});
  }
}

void CovalentBondStructureItem::RemoveAllLineRenderer() {
  for (auto& l : lineRenderers)
    if (l.line) explore::World::Current().Destroy(l.line->Owner());
  lineRenderers.clear();
}

std::vector<std::string> CovalentBondStructureItem::Elements() const {
  std::vector<std::string> out;
  for (auto& atom : lineDrawers) out.push_back(atom ? atom->GetAtom() : std::string());
  return out;
}

BondTable CovalentBondStructureItem::Required() const {
  BondTable table(static_cast<int>(lineDrawers.size()));
  // Each bond is listed on both of its atoms; the larger of the two listings counts, so a template that lists a
  // bond once still reads right.
  for (const TargetConnection& entry : TargetLevel) {
    int a = IndexOf(entry.Atom.Get());
    if (a < 0) continue;
    for (const RequireConnection& r : entry.connections) {
      int b = IndexOf(r.TargetConnection.Get());
      if (b < 0 || b == a) continue;
      if (r.ConnectionCount > table.Between(a, b)) table.Set(a, b, r.ConnectionCount);
    }
  }
  return table;
}

BondTable CovalentBondStructureItem::Drawn() const {
  BondTable table(static_cast<int>(lineDrawers.size()));
  for (size_t a = 0; a < lineDrawers.size(); ++a) {
    if (!lineDrawers[a]) continue;
    for (const BondConnection& c : lineDrawers[a]->GetConnections()) {
      int b = IndexOf(c.lineDrawer.Get());
      if (b >= 0) table.Add(static_cast<int>(a), b, c.connectionCount);
    }
  }
  return table;
}

std::string CovalentBondStructureItem::Answer() const {
  return ElementName + " has " + BondsInWords(Elements(), Required()) + ".";
}

void CovalentBondStructureItem::GenerateResult() {
  auto* game = GameController::Instance();
  auto* ui = game ? game->GetUiControllerRef() : nullptr;
  if (!ui) return;
  Drawing judged = WrongConnection ? Drawing::Wrong : Judge();
  switch (judged) {
    case Drawing::Wrong:
      ui->MatchOver("You Failed !", false, WhatIsWrong(Elements(), Required(), Drawn()) + " " + Answer());
      break;
    case Drawing::Missing:
      ui->GameStatus("Incorrect !!", "Some bonds are still missing.");
      break;
    case Drawing::Complete:
      ui->MatchOver("You Won !", true, Answer());
      break;
  }
}

}  // namespace CovalentBond
