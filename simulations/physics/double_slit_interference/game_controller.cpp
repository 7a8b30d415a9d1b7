/*
 * Turns the two lists of table entries into maps keyed by slider steps, and applies the matching
 * entry to both screens. OnStart fills the maps, so lookups made before it find nothing.
 * UpdateScreen takes no values: the slider components call it after a change and it reads all
 * three sliders afresh. The graph's own table feeds only the sine line, which fetches its entry
 * through GraphEntry. Switching views touches the buttons and the listed objects, not the fringes.
 */
#include "simulations/physics/double_slit_interference/game_controller.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/data_record.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "simulations/physics/double_slit_interference/fringes.h"

namespace DoubleSlit {

// The buttons and the view objects are not under REQUIRED, so the code below tests each for null
// before using it.
COMPONENT(GameController,
          FIELDS(json, graphJson, wavelengthSlider, screenDistanceSlider, slitDistanceSlider, screenRenderer,
                 graphScreen, experiment, results, ButtonOnIcon, ButtonOffIcon, onText, offText, experiment_Obj,
                 results_OBj, slitLines),
          HANDLERS(UpdateScreen, ShowExperiment, ShowResults),
          REQUIRED(json, graphJson, wavelengthSlider, screenDistanceSlider, slitDistanceSlider, screenRenderer,
                   graphScreen));

namespace {
// Before the first change the screen shows twenty fringes, a bright one at its centre.
constexpr explore::Vec2 kFirstTiling{20, 0};
// With twenty repeats the screen's middle falls at 0.5 × 20 + 0.5 = 10.5, the bright middle of a
// picture; without the half it would fall at 10, on a dark edge.
constexpr explore::Vec2 kFirstOffset{0.5f, 0};
constexpr float kFirstUpdateSeconds = 0.3f;

std::vector<ValuesList> ReadTable(const explore::DataRef& data) {
  std::string error;
  auto list = explore::ReadDataRecord<std::vector<ValuesList>>(*data, &error);
  if (!list) {
    explore::Log::Error("The fringe table " + data->name + " does not read: " + error);
    // An empty list leaves the map without keys, so a table that fails to read is logged and the
    // lab still starts.
    return {};
  }
  return *list;
}

// The cast cuts towards zero and does not round: 2.9 counts as step 2.
int Truncated(const explore::Ref<explore::Slider>& slider) { return static_cast<int>(slider->Value()); }
}  // namespace

std::map<Key, ValuesList> FillTable(const std::vector<ValuesList>& entries) {
  std::map<Key, ValuesList> table;
  // Both bounds matter: entries past kTableSize would get wavelength steps beyond the last one,
  // and a short list must not be read past its end.
  for (int index = 0; index < kTableSize && index < static_cast<int>(entries.size()); ++index) {
    Steps s = StepsOfIndex(index);
    table[{s.wavelength, s.distance, s.separation}] = entries[index];
  }
  return table;
}

void GameController::OnStart() {
  explore::Time::SetTargetFrameRate(-1);  // the platform's default pace
  values = ReadTable(json);
  graphValues = ReadTable(graphJson);
  explore::Log::Info("After deserialized: " + std::to_string(graphValues.size()));
  dis = FillTable(values);
  // The graph's table follows the screen's entries; a graph file shorter than the screen's fills fewer keys.
  graphDis = FillTable(
      std::vector<ValuesList>(graphValues.begin(), graphValues.begin() + std::min(graphValues.size(), values.size())));

  screenRenderer->tiling = kFirstTiling;
  screenRenderer->offset = kFirstOffset;
  if (experiment) Listen(experiment->onClick, [this] { ShowExperiment(); });
  if (results) Listen(results->onClick, [this] { ShowResults(); });
  ShowExperiment();
  // Replaces the first tiling with the entry for the sliders' steps at that moment. An earlier
  // call from a slider does not conflict, as each call works from the current values.
  After(kFirstUpdateSeconds, [this] { UpdateScreen(); });
}

// The order must match the keys FillTable builds; all three are ints, so a swap would compile and
// pick the wrong entry. Within the class this name hides the Steps struct that FillTable uses.
Key GameController::Steps() const {
  return {Truncated(wavelengthSlider), Truncated(screenDistanceSlider), Truncated(slitDistanceSlider)};
}

// The pointer leads into graphDis and holds only until that map is refilled, so callers fetch it
// anew for each drawing.
const ValuesList* GameController::GraphEntry() const {
  auto it = graphDis.find(Steps());
  return it == graphDis.end() ? nullptr : &it->second;
}

void GameController::UpdateScreen() {
  auto it = dis.find(Steps());
  if (it == dis.end()) return;  // no entry for these steps: the screens keep what they show
  val = it->second;
  // Both screens take the entry from the screen's table, so their fringes always agree.
  for (auto* screen : {screenRenderer.Get(), graphScreen.Get()}) {
    screen->tiling = {val.x, 0};
    screen->offset = {val.y, 0};
  }
}

void GameController::ShowExperiment() { ShowView(true); }
void GameController::ShowResults() { ShowView(false); }

void GameController::ShowView(bool experimentView) {
  auto mark = [this](const explore::Ref<explore::Button>& button, bool on) {
    if (!button) return;
    bool marked = false;
    for (size_t i = 0; i < button->Owner().ChildCount(); ++i) {
      explore::Object& child = button->Owner().Child(i);
      // Only the first child with an image gets the icon; later images keep their sprites, while
      // each child with a label takes the text colour.
      if (auto* image = child.Get<explore::Image>(); image && !marked) {
        image->SetSprite(on ? ButtonOnIcon : ButtonOffIcon);
        marked = true;
      }
      if (auto* name = child.Get<explore::Label>()) name->color = on ? onText : offText;
    }
  };
  mark(experiment, experimentView);
  mark(results, !experimentView);
  // Hiding comes before showing, so an object listed for both views ends up active.
  for (auto& o : experimentView ? results_OBj : experiment_Obj)
    if (o) o->SetActive(false);
  for (auto& o : experimentView ? experiment_Obj : results_OBj)
    if (o) o->SetActive(true);
}

}  // namespace DoubleSlit
