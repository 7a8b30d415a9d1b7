#pragma once
// The table's cells, which take dropped tiles, and the name tiles the pupil drags onto them.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace PlayTable {

// One cell of a level's table: the element it stands for and the class id the level asks for. A drop is right when
// the tile carries the same id, whichever cell of the class it falls on.
class PBox : public explore::Control {
 public:
  std::string moleculeName;  // the element's name, as the tiles show it
  std::string symbol;        // what the cell shows once its element is placed
  int number = 0;            // the element's atomic number
  int groupID = 0;           // the class of the element in this level
  explore::Color boxColor;   // the class's colour
  bool isBlank = false;      // chosen as one of the level's ten elements
  bool placed = false;

  void OnStart() override;
  bool TakesDrop() const override { return true; }
  void OnUiDrop(explore::Control& dragged, const explore::PointerEvent&) override;
  // A drop target shows no press: the look is the class's colour and the placed element.
  void RefreshLook(bool) override {}
  // Writes the element into the cell: its symbol on a white face edged in the class's colour.
  void Place();
};

// A name tile. It follows the finger while dragged and flies home when let go; a right drop hides it first.
class Draggable : public explore::Control {
 public:
  explore::Ref<explore::Canvas> canvas;  // the canvas the tile lies in

  void OnCreate() override;
  bool TakesDrag() const override { return true; }
  void OnUiDrag(const explore::PointerEvent& e) override;
  void OnUiEndDrag(const explore::PointerEvent&) override;
  // Back where it was made, at once (a new level's tiles start there).
  void ResetPlace();
  // The element name the tile shows.
  std::string Text() const;

 private:
  explore::Vec2 initialPosition;
  bool hasHome_ = false;
  bool dragging_ = false;
};

}  // namespace PlayTable
