#pragma once
// The double slit's hub: it reads the two fringe tables, keeps the screens' fringes on the entry of the three
// sliders' steps, and switches between the experiment on its bench and the results view with the graph.
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/record.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace DoubleSlit {

// One entry of a fringe table: for the screens, the texture's tiling (x) and offset (y); for the graph, the line's
// centre (x) and the number its distance from the centre is multiplied by (y).
struct ValuesList {
  float x = 0, y = 0;
};
RECORD(ValuesList, x, y);

using Key = std::tuple<int, int, int>;  // wavelength, screen-distance and slit-distance steps

// Fills a table in the order of the data files (the separation changing fastest) until the entries run out, so a
// short file fills only the first keys.
std::map<Key, ValuesList> FillTable(const std::vector<ValuesList>& entries);

class GameController : public explore::SingleInstance<GameController> {
 public:
  explore::DataRef json, graphJson;
  std::vector<ValuesList> values, graphValues;
  std::map<Key, ValuesList> dis, graphDis;
  explore::Ref<explore::Slider> wavelengthSlider, screenDistanceSlider, slitDistanceSlider;
  explore::Ref<explore::MeshRenderer> screenRenderer, graphScreen;
  explore::Ref<explore::Button> experiment, results;
  explore::SpriteRef ButtonOnIcon, ButtonOffIcon;
  // The colours of a view button's name while its view is shown and while it is not, so that the name reads on the
  // chosen button's filled look as on the other's pale one.
  explore::Color onText = explore::Color::White(), offText{0.333f, 0.380f, 0.494f, 1};
  std::vector<explore::Ref<explore::Object>> experiment_Obj, results_OBj;
  // What takes the light's colour besides the two screens: the guide lines and the slits.
  std::vector<explore::Ref<explore::MeshRenderer>> slitLines;
  ValuesList val;

  void OnStart() override;
  void UpdateScreen();
  void ShowExperiment();
  void ShowResults();

  // The three sliders' steps, truncated to whole numbers.
  Key Steps() const;
  // The graph's entry for the steps shown; absent when the table has none.
  const ValuesList* GraphEntry() const;

 private:
  void ShowView(bool experimentView);
};

}  // namespace DoubleSlit
