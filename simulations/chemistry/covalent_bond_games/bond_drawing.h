#pragma once
// The drawing game's items: a structure of atoms, each of which the pupil presses and drags a line from; released
// on another atom, the line snaps to it and counts as one line of a bond between the two. The check compares the
// lines with the bonds the structure's template requires (bond_rules.h).
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "simulations/chemistry/covalent_bond_games/bond_rules.h"

namespace CovalentBond {

using explore::Ref;

class LineDrawer;
class CovalentBondStructureItem;

// The lines one atom drew to one other atom.
struct BondConnection {
  Ref<LineDrawer> lineDrawer;  // the receiving atom
  std::string atomId;          // its element
  int connectionCount = 0;
  bool Connectable = true;
  // One more line; the third from this atom to that one is the last it may draw.
  void IncreaseConnectionCount() {
    if (connectionCount == 2) Connectable = false;
    ++connectionCount;
  }
};

// One bond an atom of the template takes part in: the partner and the bond's order (1, 2 or 3 lines).
struct RequireConnection {
  Ref<LineDrawer> TargetConnection;
  int ConnectionCount = 1;
};
RECORD(RequireConnection, TargetConnection, ConnectionCount);

// Every bond of one atom. Each bond is listed on both of its atoms with the same order.
struct TargetConnection {
  Ref<LineDrawer> Atom;
  std::vector<RequireConnection> connections;
};
RECORD(TargetConnection, Atom, connections);

// An atom of a structure: press on it and drag to another atom to draw a line.
class LineDrawer : public explore::Component {
 public:
  std::string _atom;
  Ref<explore::LineRenderer> lineRendererTemplate;
  bool drawing = false;
  explore::Vec3 line_startPosition;
  explore::Vec3 line_endPosition;

  void OnPointerPress(const explore::PointerEvent& e) override;
  void OnFrame() override;

  const std::vector<BondConnection>& GetConnections() const { return IConnectedTo; }
  const std::string& GetAtom() const { return _atom; }
  void SetCovalentBondStructureItem(CovalentBondStructureItem& structure);

 private:
  explore::Vec3 GetMouseWorldPosition() const;
  void AddNewLineRenderer();
  void RemoveLineRenderer();
  void UpdateLineRenderer();
  void PositionValidation();
  void AddConnection(LineDrawer& receiver);

  Ref<explore::LineRenderer> _lineRenderer;
  Ref<CovalentBondStructureItem> _covalentBondStructureItem;
  std::vector<BondConnection> IConnectedTo;
};

// One structure to draw: its atoms, the bonds it requires and the lines drawn so far.
class CovalentBondStructureItem : public explore::Component {
 public:
  std::string ElementName;  // shown as the target, "Ethene (C<sub>2</sub>H<sub>4</sub>)"
  std::vector<Ref<LineDrawer>> lineDrawers;
  std::vector<TargetConnection> TargetLevel;
  bool WrongConnection = false;

  void OnStart() override;
  void OnEnable() override;

  const std::string& GetElementName() const { return ElementName; }
  const std::vector<Ref<LineDrawer>>& GetLineDrawers() const { return lineDrawers; }
  std::vector<explore::LineRenderer*> GetLineRenderers() const;

  // A line from `from` to `to` was drawn and kept: it is recorded, and every line joining the same two atoms takes
  // its own place beside the others.
  void AddLine(explore::LineRenderer& line, LineDrawer& from, LineDrawer& to);
  void RemoveAllLineRenderer();
  // The check: lost on a line the molecule cannot have, the status message while bonds are missing, won when the
  // lines are the molecule's bonds.
  void GenerateResult();

  // The atoms' elements, in the order of lineDrawers; the bonds required and the lines drawn between them.
  std::vector<std::string> Elements() const;
  BondTable Required() const;
  BondTable Drawn() const;
  Drawing Judge() const { return JudgeDrawing(Elements(), Required(), Drawn()); }
  // The lines drawn between two of its atoms, from either end.
  int LinesBetween(const LineDrawer& a, const LineDrawer& b) const;
  // "Ethene (C₂H₄) has one C=C double bond and four C–H single bonds."
  std::string Answer() const;

 private:
  struct DrawnLine {
    Ref<explore::LineRenderer> line;
    Ref<LineDrawer> from, to;
  };
  int IndexOf(const LineDrawer* atom) const;
  void AddLineRendererOffset();
  std::vector<DrawnLine> lineRenderers;
};

}  // namespace CovalentBond
