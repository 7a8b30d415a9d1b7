// Every control on one screen in the house look, drawn by the headless GPU. The picture is saved to the folder named
// by EXPLORE_SHOTS (or the test's temporary folder) to be looked at beside the design sheet; the test checks the
// colours that matter and that the screen passes its own lint.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/test_needs.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/lint.h"
#include "engine/ui/parts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_fixture.h"

namespace explore::testing {
namespace {

const Color kOff = Color::Hex("#C5CEDD");
const Color kTrack = Color::Hex("#E6EBF3");

// Builds the sample screen from small helpers that take positions from the parent's top left with
// y running down, as on a design sheet. Objects are named after their text or role, and the tests
// find them by those names, so renaming a part can break a lookup such as "Form/Submit".
class Gallery : public UiFixture {
 protected:
  // Placement at a point of the parent measured from its top left, with the pivot at the top left too.
  static Placement TopLeft(Vec2 at, Vec2 size) { return {{0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size}; }

  Object& Card(const std::string& name, Vec2 at, Vec2 size) {
    Object& o = AddPart(canvas->Owner(), name, TopLeft(at, size));
    AddPanel(o, look::Card(), 24).shadow = true;
    return o;
  }
  Label& Text(Object& parent, const std::string& text, Vec2 at, Vec2 size, float points = 24,
              FontStyle style = FontStyle::Regular, Color color = look::Ink(), TextAlign align = TextAlign::Left) {
    // The object takes the text as its name, which is how the test finds the title at
    // "TopBar/Controls".
    Object& o = AddPart(parent, text, TopLeft(at, size));
    auto& label = o.Add<Label>();
    label.text = text;
    label.size = points;
    label.style = style;
    label.color = color;
    label.alignment = align;
    label.wrap = false;
    return label;
  }
  Button& RoundButton(Object& parent, const std::string& name, const std::string& glyph, Vec2 at) {
    Object& o = AddPart(parent, name, TopLeft(at, {56, 56}));
    // A corner radius of 28 is half the side of 56, which makes the square a circle.
    AddPanel(o, look::Card(), 28).shadow = true;
    auto& b = o.Add<Button>();
    b.hitPadding = {4, 4};
    AddText(o, glyph, 26, TextAlign::Center, 0).style = FontStyle::Bold;
    return b;
  }
  // The control is 64 high though its line is only 8, so there is room for a finger around the
  // thin track.
  Slider& MakeSlider(Object& parent, Vec2 at, float width, float value) {
    Object& o = AddPart(parent, "Slider", TopLeft(at, {width, 64}));
    auto& slider = o.Add<Slider>();
    Object& track = AddPart(o, "Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 8}});
    AddPanel(track, kTrack, 4);
    auto& fill = AddPanel(track, look::Accent(), 4);
    fill.kind = ImageKind::Filled;
    Object& knob = AddPart(o, "Knob", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {32, 32}});
    auto& k = AddPanel(knob, look::Card(), 16);
    k.outlineWidth = 3;
    k.outlineColor = look::Accent();
    k.shadow = true;
    // The track carries two pictures: the line and the fill over it.
    Object& fillObject = AddPart(track, "Fill", {});
    fillObject.Get<RectLayout>()->Stretch();
    track.Get<Image>()->SetEnabled(true);
    slider.fill = Ref<Image>(&fill);
    slider.handle = Ref<RectLayout>(knob.Get<RectLayout>());
    // The range comes before the value, so that 12 is judged against 0 to 20 and stands at 12 / 20
    // = 0.6 of the way.
    slider.SetRange(0, 20);
    slider.SetWholeNumbers(true);
    slider.SetValue(value);
    return slider;
  }
  Toggle& Switch(Object& parent, const std::string& name, Vec2 at, bool on) {
    Object& row = AddPart(parent, name, TopLeft(at, {232, 64}));
    Text(row, name, {0, 14}, {160, 36});
    Object& o = AddPart(row, "Switch", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {}, {56, 32}});
    AddPanel(o, kOff, 16);
    auto& toggle = o.Add<Toggle>();
    toggle.hitPadding = {4, 16};
    Object& offKnob = AddPart(o, "Knob", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {3, 0}, {26, 26}});
    AddPanel(offKnob, look::Card(), 13);
    // The on state is a full-size part laid over the off look, with its own knob at the right.
    // Showing or hiding this one object therefore changes both the colour and the knob's side.
    Object& onPart = AddPart(o, "On", {});
    onPart.Get<RectLayout>()->Stretch();
    AddPanel(onPart, look::Accent(), 16);
    Object& onKnob = AddPart(onPart, "Knob", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-3, 0}, {26, 26}});
    AddPanel(onKnob, look::Card(), 13);
    toggle.onGraphic = Ref<Object>(&onPart);
    toggle.SetOnSilently(on);
    // Set by hand as well, so that the picture agrees with the starting state.
    onPart.SetActive(on);
    return toggle;
  }
  void Segments(Object& parent, const std::string& title, Vec2 at, const std::vector<std::string>& names) {
    Text(parent, title, at, {232, 32}, 24, FontStyle::Bold);
    Object& bar = AddPart(parent, title + " choices", TopLeft({at.x, at.y + 40}, {232, 64}));
    AddPanel(bar, kTrack, 16);
    auto& group = bar.Add<ToggleGroup>();
    // The segments share the bar equally: two names get 116 each.
    float w = 232.0f / names.size();
    for (size_t i = 0; i < names.size(); ++i) {
      Object& o = AddPart(bar, names[i], TopLeft({w * i, 0}, {w, 64}));
      // A clear panel lets the bar's track colour show through a segment that is not chosen.
      AddPanel(o, Color::Clear());
      auto& t = o.Add<Toggle>();
      t.group = Ref<ToggleGroup>(&group);
      AddText(o, names[i], 22, TextAlign::Center, 0).color = look::Muted();
      // The chosen look covers the muted label with an accent panel and repeats the text in bold
      // white, so the label below never needs recolouring.
      Object& on = AddPart(o, "On", {});
      on.Get<RectLayout>()->Stretch(4);
      AddPanel(on, look::Accent(), 12);
      Label& onText = AddText(on, names[i], 22, TextAlign::Center, 0);
      onText.color = Color::White();
      onText.style = FontStyle::Bold;
      t.onGraphic = Ref<Object>(&on);
      on.SetActive(false);
      // The first segment is turned on only after its group and onGraphic are linked and the on
      // part has been hidden.
      if (i == 0) t.SetOn(true);
    }
  }
  // The outlined form swaps the colours: a card-coloured panel with accent text and border instead
  // of an accent panel with white text.
  Button& FilledButton(Object& parent, const std::string& text, Vec2 at, Vec2 size, bool outlined = false) {
    Object& o = AddPart(parent, text, TopLeft(at, size));
    auto& panel = AddPanel(o, outlined ? look::Card() : look::Accent(), 16);
    if (outlined) {
      panel.outlineWidth = 2;
      panel.outlineColor = look::Accent();
    }
    auto& b = o.Add<Button>();
    Label& label = AddText(o, text, 24, TextAlign::Center, 0);
    label.style = FontStyle::Bold;
    label.color = outlined ? look::Accent() : Color::White();
    return b;
  }

  // Lays the screen out for 1280 by 720. The bar takes the top 96; the three cards start at 112
  // and end at 696, leaving 24 below. Across, they span 24 to 304, 328 to 768 and 792 to 1256,
  // with gaps and side margins of 24. A change to one card's width must be carried into the
  // positions of those to its right.
  void Build() {
    Object& top = AddPart(canvas->Owner(), "TopBar", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 96}});
    RoundButton(top, "Leave", "\xE2\x86\x90", {24, 20});
    Text(top, "Controls", {100, 14}, {600, 40}, 30, FontStyle::Bold);
    Text(top, "Every control the lessons are made of", {100, 52}, {600, 30}, 20, FontStyle::Regular, look::Muted());
    // Help spans 1128 to 1184 and Restart 1200 to 1256, so the last button lines up with the right
    // edge of the cards.
    RoundButton(top, "Help", "?", {1280 - 152, 20});
    RoundButton(top, "Restart", "\xE2\x86\xBA", {1280 - 80, 20});

    // The lab card: quantities with their values, choices, switches.
    Object& lab = Card("Lab", {24, 112}, {280, 584});
    Text(lab, "Speed", {24, 20}, {150, 32}, 24, FontStyle::Bold);
    // Fixed text, not tied to the slider; it has to be kept equal to the 12 passed to MakeSlider
    // below.
    Text(lab, "12 m/s", {120, 20}, {136, 32}, 24, FontStyle::Bold, look::Accent(), TextAlign::Right);
    MakeSlider(lab, {24, 52}, 232, 12);
    // Each block is a title, then a bar 40 lower and 64 high. This one ends at 132 + 104 = 236,
    // which leaves 16 before the next at 252.
    Segments(lab, "Detector", {24, 132}, {"Meter", "Bulb"});
    Segments(lab, "Winding", {24, 252}, {"Right", "Left"});
    Switch(lab, "Field lines", {24, 376}, true);
    Switch(lab, "Current", {24, 440}, true);
    Switch(lab, "Slow motion", {24, 504}, false);

    // Buttons, a choice from a list and typed input.
    Object& form = Card("Form", {328, 112}, {440, 584});
    Text(form, "Buttons", {24, 20}, {392, 32}, 24, FontStyle::Bold);
    // Two buttons of 184 with 24 between them fill the 392 left inside the card's margins.
    FilledButton(form, "Submit", {24, 60}, {184, 64});
    FilledButton(form, "Leave", {232, 60}, {184, 64}, true);
    Button& later = FilledButton(form, "Not yet", {24, 140}, {184, 64});
    // Puts the disabled look on the screen too, so that lint and the saved picture cover it.
    later.SetInteractable(false);
    FilledButton(form, "Play again", {232, 140}, {184, 64});

    Text(form, "Units", {24, 232}, {392, 32}, 24, FontStyle::Bold);
    Object& units = AddPart(form, "Units", TopLeft({24, 272}, {392, 64}));
    auto& box = AddPanel(units, look::Card(), 16);
    box.outlineWidth = 2;
    box.outlineColor = look::Line();
    auto& dropdown = units.Add<Dropdown>();
    unitsChoice = &dropdown;
    dropdown.options = {"metres", "centimetres", "millimetres"};
    Label& caption = AddText(units, "", 24, TextAlign::Left, 16);
    dropdown.caption = Ref<Label>(&caption);
    Text(units, "\xE2\x96\xBE", {340, 12}, {40, 40}, 26, FontStyle::Bold, look::Muted(), TextAlign::Center);
    // The options and the caption must be in place first. Without options the index would be
    // clamped to 0 and nothing would change; without the caption the new text would have nowhere
    // to go. Here the value moves from 0 to 1 and the caption reads "centimetres".
    dropdown.SetValue(1);

    Text(form, "Mass", {24, 364}, {392, 32}, 24, FontStyle::Bold);
    Object& mass = AddPart(form, "Mass", TopLeft({24, 404}, {300, 64}));
    auto& field = AddPanel(mass, look::Card(), 16);
    field.outlineWidth = 2;
    field.outlineColor = look::Accent();
    auto& input = mass.Add<InputField>();
    massField = &input;
    input.contentType = ContentType::Decimal;
    Label& typed = AddText(mass, "", 24, TextAlign::Left, 16);
    input.caption = Ref<Label>(&typed);
    // The later pad check types a 7 after this text and expects "2.57", so the two values belong
    // together.
    input.SetText("2.5");
    Text(form, "kg", {340, 420}, {76, 32}, 24, FontStyle::Regular, look::Muted());
    Text(form, "Enter the mass in kilograms.", {24, 484}, {392, 32}, 20, FontStyle::Regular, look::Muted());

    // Progress as fills, and a list that scrolls under its mask.
    Object& side = Card("Progress", {792, 112}, {464, 584});
    Text(side, "Time left", {24, 20}, {200, 32}, 24, FontStyle::Bold);
    // The ring is three stacked discs. The sweep is inset by 10, so it is 120 - 20 = 100 across
    // and its radius of 50 keeps it round; the hole, inset by 22, covers the middle and leaves an
    // accent band 12 wide. The parts must be added in this order, as later ones cover earlier
    // ones.
    Object& ring = AddPart(side, "Ring", TopLeft({24, 64}, {120, 120}));
    AddPanel(ring, kTrack, 60);
    Object& sweep = AddPart(ring, "Sweep", {});
    sweep.Get<RectLayout>()->Stretch(10);
    auto& radial = AddPanel(sweep, look::Accent(), 50);
    radial.kind = ImageKind::Filled;
    radial.fillMethod = FillMethod::Radial;
    radial.SetFillAmount(0.7f);
    Object& hole = AddPart(ring, "Hole", {});
    hole.Get<RectLayout>()->Stretch(22);
    AddPanel(hole, look::Card(), 40);
    AddText(ring, "00:42", 24, TextAlign::Center, 0).style = FontStyle::Bold;

    Text(side, "Questions", {176, 92}, {264, 32}, 24, FontStyle::Bold);
    Object& bar = AddPart(side, "Bar", TopLeft({176, 136}, {264, 12}));
    AddPanel(bar, kTrack, 6);
    Object& barFill = AddPart(bar, "Fill", {});
    barFill.Get<RectLayout>()->Stretch();
    auto& linear = AddPanel(barFill, Color::Hex("#BE185D"), 6);
    linear.kind = ImageKind::Filled;
    // 0.6 matches the "3 of 5" written below the bar.
    linear.SetFillAmount(0.6f);
    Text(side, "3 of 5", {176, 156}, {264, 32}, 20, FontStyle::Regular, look::Muted());

    Text(side, "Devices", {24, 212}, {300, 32}, 24, FontStyle::Bold);
    Object& view = AddPart(side, "Devices", TopLeft({24, 252}, {416, 308}));
    AddPanel(view, look::Paper(), 16);
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    // The starting height of 10 is only a placeholder, since ContentSizeFit works out the height
    // from the rows. Six rows of 64, five gaps of 1 and padding of 12 at both ends make 413, more
    // than the view's 308, so there is something to scroll.
    Object& content = AddPart(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 10}});
    auto& column = content.Add<LayoutGroup>();
    column.kind = LayoutKind::Column;
    column.spacing = 1;
    column.padding = {12, 12};
    auto& fit = content.Add<ContentSizeFit>();
    // The width stays with the anchors, which stretch the content across the view.
    fit.horizontal = false;
    for (const char* name : {"Keyboard", "Mouse", "Monitor", "Microphone", "Headphones", "Printer"}) {
      Object& row = AddPart(content, name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {392, 64}});
      AddPanel(row, look::Card(), 12);
      row.Add<Button>();
      AddText(row, name, 24, TextAlign::Left, 20).color = look::Ink();
    }
    scroll.content = Ref<RectLayout>(content.Get<RectLayout>());
  }
  // Both pointers are set by Build and stay null in a test that does not call it.
  Dropdown* unitsChoice = nullptr;
  InputField* massField = nullptr;
};

// Runs as one sequence on a single screen: lint, draw and sample colours, open the drop-down, then
// type on the number pad. Each stage starts from the state the one before left behind, so the
// order of the taps matters.
TEST_F(Gallery, EveryControlInTheHouseLookPassesLintAndDraws) {
  Build();
  Frame();
  std::vector<std::string> problems;
  // Lint is checked before the GPU is asked for, so its result does not depend on having one.
  for (auto& p : LintScreen(world)) problems.push_back(p.path + ": " + p.message);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);

  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  CanvasDrawer drawer(gpu.get());
  DrawList list;
  drawer.Append(list, world);
  gpu->Render(list, look::Paper());
  Bitmap shot = gpu->ReadPixels();
  const char* folder = std::getenv("EXPLORE_SHOTS");
  // An empty variable counts as unset. TempDir already ends in a separator, so a slash is added
  // only to the folder from the environment.
  std::string path = (folder && *folder ? std::string(folder) + "/" : ::testing::TempDir()) + "ui_gallery.png";
  ASSERT_TRUE(SavePng(shot, path, &error)) << error;
  std::cout << "saved " << path << "\n";

  auto at = [&](Vec2 p) {
    // Canvas y runs up from the bottom while the bitmap's rows run down from the top, so y = 4
    // reads row 715. The lambda holds shot by reference and therefore reads whichever picture was
    // taken last.
    const uint8_t* px = shot.Pixel(static_cast<int>(p.x), 719 - static_cast<int>(p.y));
    return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
  };
  auto near = [](Color a, Color b) {
    // A tolerance of 0.02 allows about 5 steps out of 255 in each channel, enough for rounding but
    // not for a different house colour.
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
  };
  // The cards end 24 above the bottom edge, so this corner shows bare background.
  EXPECT_TRUE(near(at({4, 4}), look::Paper()));
  Rect submit = world.Find("Form/Submit")->Get<RectLayout>()->ScreenRect();
  // Half way up, the rounded corners are out of reach, and 12 in from the edge lies to the left of
  // the centred text.
  EXPECT_TRUE(near(at({submit.x + 12, submit.Center().y}), look::Accent()));
  Rect card = world.Find("Lab")->Get<RectLayout>()->ScreenRect();
  // 30 up clears the corner radius of 24, and 8 in lies within the empty margin before the card's
  // contents at 24.
  EXPECT_TRUE(near(at({card.x + 8, card.y + 30}), look::Card()));
  // The title's ink is drawn: some dark pixels inside its box.
  Rect title = world.Find("TopBar/Controls")->Get<RectLayout>()->ScreenRect();
  int dark = 0;
  for (int x = static_cast<int>(title.x); x < title.x + 140; ++x)
    for (int y = static_cast<int>(title.y); y < title.y + title.height; ++y)
      if (at({static_cast<float>(x), static_cast<float>(y)}).r < 0.25f) ++dark;
  // A box of 140 by 40 holds 5600 pixels, so 200 dark ones prove that text was drawn without
  // depending on exact glyph shapes.
  EXPECT_GT(dark, 200);

  // Opened, the drop-down's list lies over the card below it; a press elsewhere closes it.
  Rect units = unitsChoice->Layout()->ScreenRect();
  Tap(units.Center());
  ASSERT_TRUE(unitsChoice->IsOpen());
  const Vec2 blank{640, 690};  // the top bar between title and buttons
  Tap(blank);
  EXPECT_FALSE(unitsChoice->IsOpen());
  Tap(units.Center());
  ASSERT_TRUE(unitsChoice->IsOpen());
  auto save = [&](const std::string& suffix) {
    // Append adds to the list, so the previous frame has to be cleared first.
    list.Clear();
    drawer.Append(list, world);
    gpu->Render(list, look::Paper());
    shot = gpu->ReadPixels();
    // Drops the four characters of ".png" before adding the suffix, giving "ui_gallery_open.png".
    // A failed ASSERT here leaves only the lambda, not the test.
    ASSERT_TRUE(SavePng(shot, path.substr(0, path.size() - 4) + suffix, &error)) << error;
  };
  save("_open.png");
  Rect firstOption = unitsChoice->Owner().Find("Options/metres")->Get<RectLayout>()->ScreenRect();
  // The chosen option is "centimetres", so the "metres" row has the plain card colour and not the
  // highlight. The sample point, 4 in from the edge, lies before the text, which starts at 16.
  EXPECT_TRUE(near(at({firstOption.x + 4, firstOption.Center().y}), look::Card()));
  EXPECT_TRUE(LintScreen(world).empty());

  // A finger on the mass field brings up the number pad at the bottom of the screen.
  Tap(blank);
  // The pad is for fingers, so the input has to count as touch before the field is tapped.
  ui.input.touch = true;
  Tap(massField->Layout()->ScreenRect().Center());
  ASSERT_TRUE(massField->PadOpen());
  Object* seven = world.Find("Pad/Keys/7");
  ASSERT_TRUE(seven);
  Tap(seven->Position().XY());
  EXPECT_EQ(massField->Text(), "2.57");
  // The pad keeps clear of the field it types into.
  Rect keys = world.Find("Pad/Keys")->Get<RectLayout>()->ScreenRect();
  Rect overlap = Intersect(keys, massField->Layout()->ScreenRect());
  // The area is zero when either side is, so rectangles that merely share an edge pass.
  EXPECT_EQ(overlap.width * overlap.height, 0);
  save("_pad.png");
  // The streamed message is evaluated only on failure, when there is a first problem for front()
  // to return.
  EXPECT_TRUE(LintScreen(world).empty()) << LintScreen(world).front().path;
}

// Checks the draw list itself and needs no GPU. Build is not called, so the lists hold little
// beyond the two panels added here.
TEST_F(Gallery, CanvasesDrawInSortOrderAndMasksBecomeScissors) {
  auto& top = world.CreateObject("Dialog").Add<Canvas>();
  top.sortOrder = 3;
  // The red card is added before the blue row on the lower canvas, yet must be drawn after it:
  // sortOrder decides, not the order of adding.
  AddPanel(AddPart(top.Owner(), "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}}), Color(1, 0, 0, 1),
           0);
  Object& view = AddPart(canvas->Owner(), "View", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {300, 200}});
  view.Add<Mask>();
  AddPanel(AddPart(view, "Row", {}), Color(0, 0, 1, 1), 0);
  CanvasDrawer drawer;  // the null back end: lists only
  DrawList list;
  drawer.Append(list, world);
  const auto& layers = list.Layers();
  ASSERT_GE(layers.size(), 3u);
  // The lower canvas first, its masked part under a scissor of the mask's pixels; the dialog last, unclipped.
  bool scissored = false;
  // The last layer is left out because it belongs to the dialog and is checked separately. Writing
  // i + 1 < size() avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < layers.size(); ++i)
    if (layers[i].scissor) {
      EXPECT_EQ(*layers[i].scissor, (PixelRect{10, 20, 300, 200}));
      scissored = true;
    }
  // Without this flag the loop would pass even if no layer had a scissor.
  EXPECT_TRUE(scissored);
  EXPECT_FALSE(layers.back().scissor);
  // Vertices are stored in drawing order with colours as bytes, so the last one shows what ends up
  // on top: red 1.0 becomes 255 and blue stays 0.
  const PackedVertex& last = list.Vertices().back();
  EXPECT_EQ(last.r, 255);  // the dialog's red card is the last thing drawn
  EXPECT_EQ(last.b, 0);
}

}  // namespace
}  // namespace explore::testing
