// Draws four sample frames with the headless GPU and saves them as PNG pictures in the folder given:
// Urdu text, tagged Latin text, a lit 3D scene and a thousand sprites with thick lines.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/gradient.h"
#include "engine/render/image.h"
#include "engine/render/shapes.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_layout.h"

namespace {

using namespace explore;

// Each sample function fills one shared draw list with layers, shapes and text boxes, and Save
// turns that into a picture: it appends the waiting glyphs, renders, reads the pixels back and
// writes a PNG. Text is queued as finished layouts, so it follows all other shapes of its frame.
// Save empties both list and queue, which lets one Sample serve all four frames. Text and outline
// positions count down from the top of the frame, while shapes added directly to the list in pixel
// layers count up from the bottom.
constexpr int kWidth = 1280, kHeight = 720;
const Color kPaper = Color::Hex("#F3F6FB");
const Color kInk = Color::Hex("#1B2540");
const Color kMuted = Color::Hex("#55617E");
const Color kLine = Color::Hex("#DCE2EE");

// One unit is one pixel, with the origin at the bottom left and y pointing up.
Mat4 PixelView() { return Mat4::Ortho(0, kWidth, 0, kHeight, -1, 1); }

// Holds the Gpu by reference, so the Gpu must outlive it. It is an aggregate filled by position in
// main, so the order of the fields, with pending last, matters there.
struct Sample {
  Gpu& gpu;
  AtlasTextures atlas;
  DrawList list;

  // Lays out text in a box whose top-left corner is (x, y) in pixels from the top left of the frame.
  TextLayout Text(std::string_view text, const TextStyle& style, float x, float y, float w, float h) {
    TextLayout layout = LayoutText(text, style, w, h);
    // Turns the distance from the top into the height of the box's bottom edge: y = 140 and h =
    // 480 give 720 - 140 - 480 = 100.
    Mat4 at = Mat4::Trs({x, kHeight - y - h, 0}, Quat::Identity(), Vec3::One());
    pending.push_back({layout, at});
    return layout;
  }
  void Outline(float x, float y, float w, float h, Color c) {
    // The same flip as in Text, so an outline and a text box given equal numbers coincide: y = 120
    // and h = 520 span 80 to 600.
    float b = kHeight - y - h;
    Vec2 box[] = {{x, b}, {x + w, b}, {x + w, b + h}, {x, b + h}};
    list.AddPolyline(box, 2, c, true);
  }
  // Glyphs are appended last, after rasterising has filled the atlas.
  void FlushText() {
    atlas.Sync(gpu, DefaultTextEngine().Atlas());
    for (auto& [layout, at] : pending) AppendText(list, layout, at, atlas);
    pending.clear();
  }
  bool Save(const std::filesystem::path& folder, const char* name, Color clear) {
    // Must come before Render, as the queued text is not in the draw list until then.
    FlushText();
    gpu.Render(list, clear);
    std::printf("%s: %d draw calls\n", name, gpu.LastDrawCalls());
    // Cleared before the file is written, so a failed save cannot leave this frame's shapes in the
    // next picture.
    list.Clear();
    std::string error;
    if (!SavePng(gpu.ReadPixels(), (folder / name).string(), &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    return true;
  }
  // A paper page with a bold title at the top.
  void Page(std::string_view heading) {
    list.BeginLayer(PixelView());
    list.AddRect({0, 0, kWidth, kHeight}, kPaper);
    TextStyle title;
    title.size = 30;
    title.bold = true;
    title.color = kInk;
    Text(heading, title, 140, 48, 1000, 44);
  }
  std::vector<std::pair<TextLayout, Mat4>> pending;
};

void UrduParagraph(Sample& s) {
  s.Page("Urdu in Nastaliq, wrapped, with Latin digits");
  const float x = 140, y = 120, w = 1000, h = 520;
  s.Outline(x, y, w, h, kLine);
  TextStyle style;
  style.size = 40;
  style.color = kInk;
  // Urdu runs from right to left, so its lines start at the right edge.
  style.hAlign = HAlign::Right;
  TextLayout layout = s.Text(
      "پاکستان 14 اگست 1947 کو آزاد ہوا۔ اس کا رقبہ تقریباً 796096 مربع کلومیٹر ہے اور یہاں 24 کروڑ سے زیادہ لوگ "
      "رہتے ہیں۔ پانی سطح سمندر پر 100 درجے سینٹی گریڈ پر ابلتا ہے اور 0 درجے پر جم جاتا ہے۔",
      style, x + 20, y + 20, w - 40, h - 40);
  // Printed because a picture alone may not reveal a missing glyph or text that did not fit its
  // box.
  std::printf("urdu: %d lines, overflows %d, missing %zu\n", layout.lineCount, layout.overflows,
              layout.missingGlyphs.size());
}

void TaggedLatin(Sample& s) {
  s.Page("Formulas and tags");
  TextStyle body;
  body.size = 26;
  body.color = kInk;
  // Four entries, since the two adjacent literals of the third are joined. The last one mixes bare
  // < signs with tags, which must be drawn as text.
  const char* lines[] = {
      "Water is H<sub>2</sub>O: two hydrogen atoms joined to one oxygen atom.",
      "A square of side x has an area of x<sup>2</sup>, and a cube a volume of x<sup>3</sup>.",
      "<b>Bold</b>, <i>italic</i>, <b><i>both</i></b>, <color=#DC2626>red</color>, <color=#15803D>green</color> and "
      "<size=30>larger</size> words.",
      "If a < b and b < c, then a < c. Symbols: √2 ≈ 1.414, ∫ x dx, π r<sup>2</sup>, ≤ ≥ ∞",
  };
  // Rows are 64 pixels apart: the tagged lines start at 140, the literal line lands at 396 and the
  // wrapped box at 460.
  float y = 140;
  for (const char* line : lines) {
    s.Text(line, body, 140, y, 1000, 40);
    y += 64;
  }
  TextStyle literal = body;
  // With rich text off the tags are drawn as plain characters instead of changing the style.
  literal.richText = false;
  literal.color = kMuted;
  s.Text("Text from the host stays literal: <b>not bold</b>", literal, 140, y, 1000, 40);
  y += 64;
  TextStyle small = body;
  small.size = 20;
  small.color = kMuted;
  small.wrap = true;
  const float bx = 140, by = y, bw = 480, bh = 100;
  s.Outline(bx, by, bw, bh, kLine);
  s.Text("Long sentences wrap inside their box at word boundaries, so nothing runs off the card.", small, bx + 12,
         by + 10, bw - 24, bh - 20);
}

void LitShapes(Sample& s, MeshId sphere, MeshId box) {
  s.list.BeginLayer(PixelView());
  AddStageBackdrop(s.list, {0, 0, kWidth, kHeight});
  // Moves the scene 9 units ahead of the eye. The ball and cube at z = 0 sit at depth 9 and the
  // glass at z = -1.5 at depth 7.5, so it is nearer.
  Mat4 camera =
      Mat4::Perspective(35, float(kWidth) / kHeight, 0.1f, 50) * Mat4::Trs({0, 0, 9}, Quat::Identity(), Vec3::One());
  s.list.BeginLayer(camera);
  MeshDraw ball;
  ball.mesh = sphere;
  ball.model = Mat4::Trs({-1.8f, 0, 0}, Quat::Identity(), {1.3f, 1.3f, 1.3f});
  ball.color = Color::Hex("#FBBF24");
  s.list.AddMesh(ball);
  MeshDraw cube;
  cube.mesh = box;
  cube.model = Mat4::Trs({1.9f, 0, 0}, Quat::Euler(-25, 35, 10), {1.8f, 1.8f, 1.8f});
  cube.color = Color::Hex("#2563EB");
  s.list.AddMesh(cube);
  MeshDraw glass;
  glass.mesh = sphere;
  glass.model = Mat4::Trs({0.2f, -1.2f, -1.5f}, Quat::Identity(), {0.6f, 0.6f, 0.6f});
  glass.color = Color(1, 1, 1, 0.35f);
  // Marked translucent and added after the two opaque meshes.
  glass.translucent = true;
  s.list.AddMesh(glass);
  // Goes back to pixel units, because the caption is placed in pixels and would be meaningless
  // under the camera.
  s.list.BeginLayer(PixelView());
  TextStyle caption;
  caption.size = 26;
  caption.color = Color::White();
  caption.hAlign = HAlign::Center;
  s.Text("A lit sphere and cube on the dark stage", caption, 0, 620, kWidth, 40);
}

Bitmap SoftDot(int size) {
  Bitmap dot(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Maps texel centres to the range -1 to 1: for size 32, x = 0 gives -0.96875 and x = 31
      // gives 0.96875.
      float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = Clamp01((1 - d) * size / 2);  // one texel of soft edge
      uint8_t* p = dot.Pixel(x, y);
      // Colour stays white even where alpha is 0, so the dot takes its tint from the rectangle and
      // filtering brings no dark fringe to the edge.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(a * 255);
    }
  return dot;
}

void SpritesAndLines(Sample& s, TextureId dot) {
  s.list.BeginLayer(PixelView());
  AddStageBackdrop(s.list, {0, 0, kWidth, kHeight});
  const Color palette[] = {Color::Hex("#2563EB"), Color::Hex("#0F766E"), Color::Hex("#15803D"), Color::Hex("#7C3AED"),
                           Color::Hex("#C2410C"), Color::Hex("#BE185D"), Color::Hex("#FBBF24")};
  for (int i = 0; i < 1000; ++i) {
    // A sunflower spiral: even spacing without a grid.
    float angle = i * 2.39996f, radius = 9.5f * std::sqrt(static_cast<float>(i));
    // The last sprite has a radius of about 9.5 * 31.6 = 300, so the disc spans roughly x 30 to
    // 630 and stays clear of the lines, which start at 700.
    Vec2 c = {330 + radius * std::cos(angle), 360 + radius * std::sin(angle)};
    float size = 8 + (i % 5);
    // Half the size is taken off because the rectangle is given by its corner while c is its
    // centre.
    s.list.AddRect({c.x - size / 2, c.y - size / 2, size, size}, palette[i % 7], dot);
  }
  std::vector<Vec2> wave;
  // 121 points, 4.5 pixels apart, run from x = 700 to 1240 and swing 60 pixels either side of y =
  // 560.
  for (int i = 0; i <= 120; ++i) wave.push_back({700 + i * 4.5f, 560 + 60 * std::sin(i * 0.12f)});
  s.list.AddPolyline(wave, 10, Color::Hex("#FBBF24"));
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart from the top, alternate between radius 160 and 70, which makes
    // five points. The closing flag below joins the last corner to the first.
    float a = kPi / 2 + i * kPi / 5, r = i % 2 ? 70 : 160;
    star.push_back({960 + r * std::cos(a), 300 + r * std::sin(a)});
  }
  s.list.AddPolyline(star, 8, Color::Hex("#F3F6FB"), true);
  Vec2 zigzag[] = {{720, 120}, {780, 200}, {840, 110}, {900, 190}, {960, 100}, {1020, 200}, {1200, 140}};
  // Sharp turns, a thick line and an alpha of 0.8 together: a joint that covered a pixel twice
  // would show.
  s.list.AddPolyline(zigzag, 14, Color(0.95f, 0.2f, 0.3f, 0.8f));
  Vec2 thin[] = {{700, 440}, {1240, 470}};
  s.list.AddPolyline(thin, 2, Color::White());
  s.list.BeginLayer(PixelView());
  TextStyle caption;
  caption.size = 24;
  caption.color = Color::White();
  s.Text("1000 sprites of one texture, and thick smooth lines", caption, 40, 30, 900, 40);
}

}  // namespace

// Returns 2 for wrong arguments, 1 when no GPU opens or a picture cannot be saved, and 0 when all
// four are written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_sample OUTPUT_FOLDER\n");
    return 2;
  }
  std::filesystem::path folder = argv[1];
  std::error_code ec;
  // This overload reports through ec instead of throwing. If the folder cannot be made, SavePng
  // fails later and the exit code becomes 1.
  std::filesystem::create_directories(folder, ec);
  std::string error;
  std::unique_ptr<Gpu> gpu = Gpu::OpenHeadless(kWidth, kHeight, &error);
  if (!gpu) {
    std::fprintf(stderr, "render_sample: %s\n", error.c_str());
    return 1;
  }
  // Declared after gpu and so destroyed before it, which keeps the reference inside valid.
  Sample s{*gpu, {}, {}, {}};
  MeshId sphere = gpu->CreateMesh(MakeSphere(1, 48, 96));
  MeshId box = gpu->CreateMesh(MakeBox({1, 1, 1}));
  TextureId dot = gpu->CreateTexture(SoftDot(32));
  bool ok = true;
  UrduParagraph(s);
  // Unlike &&, &= always calls Save, so one failed picture does not stop the others from being
  // drawn.
  ok &= s.Save(folder, "1_urdu.png", kPaper);
  TaggedLatin(s);
  ok &= s.Save(folder, "2_tags.png", kPaper);
  LitShapes(s, sphere, box);
  ok &= s.Save(folder, "3_lit_shapes.png", kStageEdge);
  SpritesAndLines(s, dot);
  ok &= s.Save(folder, "4_sprites_lines.png", kStageEdge);
  return ok ? 0 : 1;
}
