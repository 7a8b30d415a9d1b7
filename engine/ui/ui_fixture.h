#pragma once
// A world with the pointer system and an overlay canvas at 1280×720, and a finger to use it with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_input.h"

namespace explore::testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    SetScreen({1280, 720});
    world.AddSystem(&ui);
    canvas = &world.CreateObject("Canvas").Add<Canvas>();
  }
  ~UiFixture() override {
    world.RemoveSystem(&ui);
    SetScreen({1280, 720});
  }

  // A child with a rectangle of `size` design pixels centred at `at` from the parent's centre, and a picture.
  Object& Element(const std::string& name, Vec2 at, Vec2 size, Object* parent = nullptr) {
    Object& o = world.CreateObject(name, parent ? parent : &canvas->Owner());
    auto& r = o.Add<RectLayout>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    o.Add<Image>();
    return o;
  }
  template <class T>
  T& ControlAt(const std::string& name, Vec2 at, Vec2 size = {160, 64}, Object* parent = nullptr) {
    return Element(name, at, size, parent).Add<T>();
  }
  // Screen pixels of a design point measured from the screen centre (the canvas is 1:1 at 1280×720).
  static Vec2 Px(Vec2 fromCentre) { return Vec2{640, 360} + fromCentre; }

  void Frame() { world.Frame(1 / 60.0f); }
  void Press(Vec2 p) {
    ui.input.position = p;
    ui.input.down = ui.input.held = true;
    Frame();
  }
  void Move(Vec2 p) {
    ui.input.position = p;
    Frame();
  }
  void Release(Vec2 p) {
    ui.input.position = p;
    ui.input.held = false;
    ui.input.up = true;
    Frame();
  }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }

  UiInput ui;
  World world;
  Canvas* canvas = nullptr;
  std::vector<std::string> calls;
};

}  // namespace explore::testing
