#pragma once
// The node-snapping drag: the pupil drags tagged pieces and drops each on the nearest free node of its own kind, as
// team members onto the knots of a rope or weights onto hooks. A piece remembers its node and its home; dropped with
// no free node near enough, or tapped without a drag, it goes home. On a node it follows the node every frame.
//
// A lab gives its own names over the two classes:
//
//   class Info : public explore::node_snap::Piece { ... int Kind() const override; };
//   class TouchController : public explore::node_snap::SnapDrag { ... Nodes(kind), Pieces(kind) ... };
//
// A lab whose pieces hang from what they are dropped on, ride above the finger, or drop onto one target instead of
// nodes overrides the steps of the drag (PickedUp, Dragged, Dropped) and says when the drag runs (RunsLate).
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace explore::node_snap {

constexpr const char* kMovableTag = "MoveAble";

// The node nearest to `piece` among those not engaged, strictly nearer winning so that of equally near nodes the
// first listed stays; -1 when none is within `snapDistance` (a node at exactly that distance counts).
int NearestFreeNode(Vec2 piece, const std::vector<Vec2>& nodes, const std::vector<bool>& engaged, float snapDistance);

// A draggable piece. Its collider's object carries the tag "MoveAble".
class Piece : public Component {
 public:
  Ref<Object> EngagedNode;
  Vec2 OriginalPosition;  // home, saved on the first frame

  void OnStart() override;
  // On a node, the piece stands on it; the lab's poses are shown after.
  void OnLateFrame() override;
  // Home, with no node.
  void Restart();
  virtual int Kind() const = 0;

 protected:
  virtual void ShowPose() {}
};

// Drags pieces by the pointer and snaps them to nodes.
class SnapDrag : public Component {
 public:
  Ref<Object> SnappedElement;
  float SnappedDistance = 1;
  Vec2 offset;
  Ref<Object> Pointer;  // the marker on the candidate node
  Ref<Object> NearestNode;
  Ref<Object> ImaginaryPoint;  // stands for no node; never receives a piece

  void OnFrame() override;
  void OnLateFrame() override;
  // Runs the nearest-node search for the dragged piece over the nodes of `kind`.
  void FindNearestNode(int kind);
  // Whether a piece of `kind` stands on `node`.
  bool IfThisNodeEngaged(int kind, const Object* node) const;

 protected:
  virtual std::vector<Ref<Object>> Nodes(int kind) const = 0;
  virtual std::vector<Ref<Object>> Pieces(int kind) const = 0;
  // Whether the drag runs after every frame's updates (and not while the game is paused) instead of with them.
  virtual bool RunsLate() const { return false; }
  // The press has taken `piece` (its node is already free).
  virtual void PickedUp(Object& piece) { (void)piece; }
  // The finger has moved to `p`: by default the piece follows it and the nearest node is searched.
  virtual void Dragged(Object& piece, Vec2 p);
  // The finger has let go: by default the piece goes onto the node found, or home when none was found.
  virtual void Dropped(Object& piece);
  // Whether the release found a node to drop on (a tap with no drag between finds none).
  bool FoundNode() const;

 private:
  void Handle();
  void Press(Vec3 p);
  void Release();
  bool searched_ = false;
};

}  // namespace explore::node_snap
