#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "engine/core/test_needs.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace explore {
namespace {

std::shared_ptr<Sprite> PictureFile(const std::string& name, const std::vector<uint8_t>& png, int side) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->png = png;
  sprite->pixelWidth = sprite->pixelHeight = side;
  sprite->designScale = 1;  // drawn at its own size on any screen here, so never made smaller
  return sprite;
}

std::vector<uint8_t> RedSquare(int side) {
  Bitmap red(side, side);
  for (size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  return EncodePng(red);
}

// Small pictures live in the shared atlas and large ones in textures of their own; either way a restart finds them
// uploaded, and the scenes after let them go.
TEST(SceneRenderer, ARestartFindsItsPicturesUploadedAndLaterScenesLetThemGo) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(32, 32, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  struct Case {
    const char* name;
    int side;
    bool packed;
  };
  for (const Case& c : {Case{"small, in the atlas", 4, true}, Case{"large, its own texture", 600, false}}) {
    SCOPED_TRACE(c.name);
    SceneRenderer renderer;
    renderer.SetGpu(gpu.get(), false);
    auto alive = [&] { return c.packed ? renderer.LiveUploads().atlasPictures : gpu->TextureCount(); };
    auto png = RedSquare(c.side);

    auto ball = PictureFile("art/ball.svg", png, c.side);
    const int textures = gpu->TextureCount();
    TexturePlace place = renderer.TextureFor(*ball);
    EXPECT_EQ(renderer.LiveUploads().atlasPictures, c.packed ? 1 : 0);
    renderer.SceneUnloaded();
    int uploaded = alive();
    // The restarted scene reads its bundle again: new sprites with the same files.
    auto again = PictureFile("art/ball.svg", png, c.side);
    EXPECT_EQ(renderer.TextureFor(*again), place);
    TexturePlace other = renderer.TextureFor(*PictureFile("art/other.svg", png, c.side));
    EXPECT_NE(other, place) << "another file is its own picture";
    EXPECT_EQ(other.texture == place.texture, c.packed);
    EXPECT_EQ(gpu->TextureCount() - textures, c.packed ? 1 : 2) << "small pictures share the atlas's one texture";
    EXPECT_EQ(alive(), uploaded + 1);

    renderer.SceneUnloaded();  // to a scene that shows neither
    EXPECT_EQ(alive(), uploaded + 1) << "kept past one more scene";
    renderer.SceneUnloaded();
    EXPECT_EQ(alive(), uploaded + 1) << "and past a second";
    renderer.SceneUnloaded();
    EXPECT_EQ(alive(), uploaded - 1);
  }
}

class SceneRendererBatches : public testing::UiFixture {
 protected:
  // A card as the games draw it: a rounded background, its picture and its label.
  void Card(const std::string& name, Vec2 at, SpriteRef picture) {
    Object& card = Element(name, at, {150, 180});
    card.Get<Image>()->cornerRadius = 12;
    Element(name + " picture", {0, 20}, {96, 96}, &card).Get<Image>()->sprite = std::move(picture);
    Object& caption = Element(name + " caption", {0, -60}, {140, 40}, &card);
    caption.Add<Label>().text = name;
  }
  int Batches(SceneRenderer& renderer) {
    DrawList list;
    renderer.Build(list);
    return list.BatchCount();
  }
};

TEST_F(SceneRendererBatches, CardsWithSmallPicturesAndLabelsFoldIntoOneDrawCall) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto small = RedSquare(96);
  for (int i = 0; i < 6; ++i)
    Card("Card " + std::to_string(i), {-500.0f + i * 200, 0}, PictureFile("art/p" + std::to_string(i), small, 96));
  Frame();
  EXPECT_EQ(Batches(renderer), 1);

  // A large picture keeps its own texture: the cards before and after it are a batch each.
  Card("Poster", {0, 250}, PictureFile("art/poster.svg", RedSquare(600), 600));
  // A picture made at run time (a video's frame) stays out of the atlas too.
  auto frame = std::make_shared<Sprite>();
  frame->name = "video";
  frame->pixelWidth = frame->pixelHeight = 8;
  frame->frame.assign(8 * 8 * 4, 255);
  Card("Video", {300, 250}, frame);
  Frame();
  EXPECT_EQ(Batches(renderer), 5);
}

// A lab's first-frame pictures (after one an earlier scene left), in drawing order, open a third page on the shelves
// that tallest first packs into two: the first frame uploads them as they were reserved, so the atlas never grows (and
// is never held twice).
TEST_F(SceneRendererBatches, AFirstFramesPicturesFitTheLayersReservedForThem) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  const std::pair<int, int> sizes[] = {{480, 320}, {48, 56},   {320, 320}, {480, 160}, {240, 360}, {480, 160},
                                       {80, 400},  {480, 480}, {64, 64},   {96, 96},   {96, 96},   {96, 96},
                                       {96, 96},   {96, 96},   {96, 96},   {96, 96}};
  // The picture a scene before left on the first page.
  auto before = PictureFile("art/before.svg", RedSquare(128), 128);
  renderer.TextureFor(*before);
  std::vector<SpriteRef> pictures;
  int i = 0;
  for (auto [width, height] : sizes) {
    Bitmap red(width, height);
    for (size_t b = 0; b < red.rgba.size(); b += 4) red.rgba[b] = red.rgba[b + 3] = 255;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "art/p" + std::to_string(i);
    sprite->png = EncodePng(red);
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->designScale = 1;
    Element(sprite->name, {-600.0f + 70 * i, 0}, {80, 80}).Get<Image>()->sprite = sprite;
    pictures.push_back(std::move(sprite));
    ++i;
  }
  Frame();
  DrawList list;
  renderer.Build(list);
  const TexturePlace first = renderer.TextureFor(*pictures.front());
  for (const SpriteRef& picture : pictures) EXPECT_EQ(renderer.TextureFor(*picture).texture, first.texture);
  EXPECT_EQ(gpu->LayerCount(first.texture), 3) << "the glyph page and two of pictures";
}

// Pictures packed at twice their design size are uploaded at what the screen needs (with room to be drawn larger), and
// made again when the screen grows denser.
TEST_F(SceneRendererBatches, PicturesFollowTheScreensDensity) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto card = PictureFile("art/card.svg", RedSquare(400), 400);
  card->designScale = 2;
  Element("Card", {0, 0}, {200, 200}).Get<Image>()->sprite = card;
  Frame();
  Batches(renderer);
  constexpr float kPage = 1024;
  EXPECT_NEAR(renderer.TextureFor(*card).uv.width * kPage, 300, 0.01)
      << "three quarters of its pixels at the design size";

  SetScreen({2560, 1440});
  Frame();
  Batches(renderer);
  EXPECT_NEAR(renderer.TextureFor(*card).uv.width * kPage, 400, 0.01) << "all of them on a screen twice as dense";
  EXPECT_EQ(renderer.LiveUploads().atlasPictures, 1) << "the smaller one went";

  Bitmap shown = *renderer.Capture();
  const uint8_t* middle = shown.Pixel(shown.width / 2, shown.height / 2);
  EXPECT_GT(middle[0], 200);
  EXPECT_LT(middle[1], 40);
}

// A lesson whose first frame needs a page more than the atlas has, which holds only the glyphs and what the browser
// left, makes the atlas again at its size rather than growing it (which holds both sizes at once). The browser's
// pictures go, and the glyphs come back.
TEST_F(SceneRendererBatches, AFirstFrameNeedingMorePagesRemakesTheAtlasWithItsGlyphs) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  Object& caption = Element("Caption", {0, 300}, {600, 80});
  caption.Add<Label>().text = "Family";
  Frame();
  Batches(renderer);
  const Bitmap before = *renderer.Capture();
  const TexturePlace menu = renderer.TextureFor(*PictureFile("art/menu.svg", RedSquare(300), 300));  // the browser's
  const TextureId atlas = menu.texture;
  const int layers = gpu->LayerCount(atlas);
  renderer.SceneUnloaded();

  std::vector<SpriteRef> pictures;
  for (int i = 0; i < 5; ++i) {
    pictures.push_back(PictureFile("art/p" + std::to_string(i), RedSquare(500), 500));
    Element("Picture " + std::to_string(i), {-500.0f + 250 * i, -100}, {200, 200}).Get<Image>()->sprite =
        pictures.back();
  }
  Frame();
  Batches(renderer);
  EXPECT_EQ(gpu->LayerCount(atlas), 3) << "the glyph page and two of pictures, from " << layers;
  EXPECT_EQ(renderer.LiveUploads().atlasPictures, 5) << "the browser's picture went";
  for (const SpriteRef& picture : pictures) EXPECT_EQ(renderer.TextureFor(*picture).texture, atlas);

  const Bitmap after = *renderer.Capture();
  int differ = 0;  // in the caption's rectangle
  for (int y = 20; y < 100; ++y)
    for (int x = 340; x < 940; ++x) differ += std::memcmp(before.Pixel(x, y), after.Pixel(x, y), 4) != 0;
  EXPECT_EQ(differ, 0) << "the caption draws as before, from the glyph page uploaded again";
}

// A picture made smaller for the screen but drawn larger than that (a small picture stretched) is made again at its
// packed size before the next frame; one drawn no larger keeps its smaller pixels.
TEST_F(SceneRendererBatches, APictureDrawnLargerThanItWasMadeIsMadeAgainWhole) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(1280, 720, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto stretched = PictureFile("emoji:cloud", RedSquare(128), 128);
  auto small = PictureFile("emoji:sun", RedSquare(128), 128);
  stretched->designScale = small->designScale = 2;
  Element("Cloud", {-200, 0}, {125, 125}).Get<Image>()->sprite = stretched;
  Element("Sun", {200, 0}, {60, 60}).Get<Image>()->sprite = small;
  constexpr float kPage = 1024;
  auto side = [&](const SpriteRef& sprite) { return renderer.TextureFor(*sprite).uv.width * kPage; };
  Frame();
  Batches(renderer);
  EXPECT_NEAR(side(stretched), 96, 0.01);
  EXPECT_NEAR(side(small), 96, 0.01);
  Frame();
  Batches(renderer);
  EXPECT_NEAR(side(stretched), 128, 0.01) << "drawn 125 pixels wide, more than its 96";
  EXPECT_NEAR(side(small), 96, 0.01);
}

TEST(SceneRenderer, ALessonOpenedAgainFromTheBrowserFindsItsPicturesAndAnotherLessonDoesNotAddToThem) {
  std::string error;
  auto gpu = Gpu::OpenHeadless(32, 32, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  auto png = [](uint32_t colour) { return EncodePng(Bitmap(4, 4, colour)); };
  auto alive = [&] { return renderer.LiveUploads().atlasPictures; };

  TexturePlace backdrop = renderer.TextureFor(*PictureFile("art/backdrop.svg", png(0xFF0000FF), 4));  // the lesson
  renderer.SceneUnloaded();
  renderer.TextureFor(*PictureFile("art/menu.svg", png(0x00FF00FF), 4));  // the browser
  renderer.SceneUnloaded();
  EXPECT_EQ(renderer.TextureFor(*PictureFile("art/backdrop.svg", png(0xFF0000FF), 4)), backdrop)
      << "the lesson opened again uploads nothing";
  EXPECT_EQ(alive(), 2);

  renderer.SceneUnloaded();  // the browser again
  renderer.TextureFor(*PictureFile("art/menu.svg", png(0x00FF00FF), 4));
  renderer.SceneUnloaded();  // another lesson
  EXPECT_EQ(alive(), 2) << "both kept until the new lesson uploads";
  renderer.TextureFor(*PictureFile("art/other.svg", png(0x0000FFFF), 4));
  EXPECT_EQ(alive(), 2) << "the older lesson's picture went before the new one came";
  renderer.ForgetLeftPictures();
  EXPECT_EQ(alive(), 1) << "the browser's picture goes; the one on screen stays";
}

// Four upright stripes, red, green, blue and white, in a square picture of `side` pixels.
std::vector<uint8_t> FourStripes(int side) {
  Bitmap stripes(side, side);
  const uint32_t colours[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      uint8_t* p = stripes.Pixel(x, y);
      for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(colours[x * 4 / side] >> (24 - 8 * c));
    }
  return EncodePng(stripes);
}

TEST(SceneRenderer, ALinesPictureIsStretchedAlongItFromItsFirstPoint) {
  constexpr int kW = 64, kH = 16;
  std::string error;
  auto gpu = Gpu::OpenHeadless(kW, kH, &error);
  EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
  SetScreen({1280, 320});  // the target's shape, at a size whose pictures keep their stripes
  World world;
  SceneRenderer renderer;
  renderer.SetGpu(gpu.get(), false);
  Object& eye = world.CreateObject("Camera");
  eye.SetPosition({0, 0, -10});
  auto& camera = eye.Add<Camera>();
  camera.size = 1;  // the view is 8 by 2 units
  auto& line = world.CreateObject("Rope").Add<LineRenderer>();
  line.width = 2;
  line.sprite = PictureFile("art/stripes.svg", FourStripes(64), 64);
  // A bend in the middle of the line's length keeps the stretch even: each quarter of the length is a stripe.
  line.points = {{4, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-4, 0, 0}};
  DrawList list;
  renderer.Build(list);
  gpu->Render(list, Color::Clear());
  Bitmap shot = gpu->ReadPixels();
  auto colour = [&](int x) {
    const uint8_t* p = shot.Pixel(x, kH / 2);
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(colour(kW - 8), (std::array<int, 3>{255, 0, 0})) << "the first point, on the right, shows the left edge";
  EXPECT_EQ(colour(kW / 2 + 8), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(colour(kW / 2 - 8), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(colour(8), (std::array<int, 3>{255, 255, 255}));
  SetScreen({1280, 720});
}

TEST(SceneRenderer, RenderersKeepTheirOwnNamedNumbersWhichTheirCopiesTakeAlong) {
  World world;
  Object& arc = world.CreateObject("Arc");
  auto& sprite = arc.Add<SpriteRenderer>();
  auto& water = world.CreateObject("Water").Add<MeshRenderer>();
  EXPECT_EQ(sprite.GetFloat("_Angle"), 0) << "never written";
  EXPECT_FALSE(sprite.HasFloat("_Angle"));
  sprite.SetFloat("_Angle", 109.5f);
  sprite.SetFloat("_Arc1", 0.25f);
  sprite.SetFloat("_Angle", 120);
  water.SetFloat("_WaveAmplitude1", 0.98f);
  EXPECT_EQ(sprite.GetFloat("_Angle"), 120);
  EXPECT_EQ(sprite.GetFloat("_Arc1"), 0.25f);
  EXPECT_FALSE(sprite.HasFloat("_WaveAmplitude1")) << "each renderer its own";
  EXPECT_EQ(water.GetFloat("_WaveAmplitude1"), 0.98f);
  auto* copy = world.Instantiate(arc).Get<SpriteRenderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetFloat("_Angle"), 120);
  copy->SetFloat("_Angle", 90);
  EXPECT_EQ(sprite.GetFloat("_Angle"), 120) << "writing to the copy leaves the template be";
}

// A scene seen by a perspective camera from z = -10 (or by a flat one), drawn on the headless GPU and read back.
class DepthScene : public ::testing::Test {
 protected:
  static constexpr int kSide = 64;
  void SetUp() override {
    std::string error;
    gpu = Gpu::OpenHeadless(kSide, kSide, &error);
    if (!gpu) GTEST_SKIP() << "no headless GPU: " << error;
    SetScreen({kSide, kSide});
    renderer.SetGpu(gpu.get(), false);
    Object& eye = world.CreateObject("Camera");
    eye.SetPosition({0, 0, -10});
    camera = &eye.Add<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 30;  // about 5.4 units across at z = 0
    camera->background = Color::Clear();
  }
  void TearDown() override { SetScreen({1280, 720}); }

  // An unlit box a unit deep, `side` units across, with its front face at z - 0.5.
  MeshRenderer& Box(const std::string& name, Vec3 at, float side, Color color) {
    Object& o = world.CreateObject(name);
    o.SetPosition(at);
    auto& box = o.Add<MeshRenderer>();
    box.mesh = std::make_shared<MeshData>(MakeBox({side, side, 1}));
    box.color = color;
    box.lit = false;
    return box;
  }
  SpriteRenderer& Square(const std::string& name, Vec3 at, float side, Color color) {
    Object& o = world.CreateObject(name);
    o.SetPosition(at);
    auto& sprite = o.Add<SpriteRenderer>();
    sprite.size = {side, side};
    sprite.color = color;
    return sprite;
  }
  Bitmap Shot() {
    DrawList list;
    renderer.Build(list);
    gpu->Render(list, {0, 0, 0, 1});
    return gpu->ReadPixels();
  }
  // The middle of whatever is not the black background, from the centre of the picture (y up), and how much it is.
  static std::pair<Vec2, int> Ink(const Bitmap& shot) {
    Vec2 sum;
    int count = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        const uint8_t* p = shot.Pixel(x, y);
        if (p[0] + p[1] + p[2] < 128) continue;
        sum = sum + Vec2{x - shot.width / 2.0f, shot.height / 2.0f - y};
        ++count;
      }
    return {count ? sum / static_cast<float>(count) : Vec2{}, count};
  }
  static std::array<int, 4> At(const Bitmap& shot, int x, int y) {
    const uint8_t* p = shot.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  std::unique_ptr<Gpu> gpu;
  World world;
  SceneRenderer renderer;
  Camera* camera = nullptr;
};

TEST_F(DepthScene, SpritesHideBehindTheMeshesInFrontOfThemInPerspective) {
  Box("Wall", {0, 0, 0}, 2, {0, 1, 0, 1});  // 12 pixels either side of the centre
  Square("Behind", {0, 0, 2}, 5,
         {1, 0, 0, 1});  // 25 pixels either side  // later in the scene, so a flat view draws it over the wall
  Square("Before", {0, 0, -2}, 0.3f, {0, 0, 1, 1});
  Bitmap shot = Shot();
  const int c = kSide / 2;
  EXPECT_EQ(At(shot, c, c), (std::array<int, 4>{0, 0, 255, 255})) << "the small square in front of the wall";
  EXPECT_EQ(At(shot, c + 6, c), (std::array<int, 4>{0, 255, 0, 255})) << "the wall hides the square behind it";
  EXPECT_EQ(At(shot, c + 20, c), (std::array<int, 4>{255, 0, 0, 255})) << "which shows round the wall";

  camera->orthographic = true;  // a flat stage draws pictures over meshes, by sorting order, as before
  camera->size = 2;
  EXPECT_EQ(At(Shot(), c + 6, c), (std::array<int, 4>{255, 0, 0, 255}));
}

// See-through pictures and meshes blend farthest first, whatever their scene order; sorting order still comes first.
TEST_F(DepthScene, SeeThroughThingsSortFarToNearAmongMeshesInPerspective) {
  struct Case {
    const char* name;
    bool farIsMesh;
    int nearOrder;
    std::array<int, 3> expected;  // blue half over red half over nothing, or the other way
  };
  for (const Case& c : {Case{"two pictures", false, 0, {64, 0, 128}},
                        // both faces of the glass box: three quarters red, under the blue
                        Case{"a mesh behind a picture", true, 0, {96, 0, 128}},
                        Case{"the near one sorted below", false, -1, {128, 0, 64}}}) {
    SCOPED_TRACE(c.name);
    auto& near = Square("Near", {0, 0, -2}, 1, {0, 0, 1, 0.5f});
    near.sortingOrder = c.nearOrder;
    Component* far = nullptr;
    if (c.farIsMesh) {
      auto& glass = Box("Far", {0, 0, 2}, 2, {1, 0, 0, 0.5f});
      glass.translucent = true;
      far = &glass;
    } else {
      far = &Square("Far", {0, 0, 2}, 2, {1, 0, 0, 0.5f});
    }
    auto p = At(Shot(), kSide / 2, kSide / 2);
    EXPECT_NEAR(p[0], c.expected[0], 3);
    EXPECT_NEAR(p[2], c.expected[2], 3);
    world.DestroyNow(near.Owner());
    world.DestroyNow(far->Owner());
  }
}

// A world text is drawn through its object's whole transform, or turned to the camera; it hides behind meshes too.
// Its words stand at the left of their box, so where the ink lies shows how the text was turned.
TEST_F(DepthScene, WorldTextTurnsAndMirrorsWithItsObjectOrFacesTheCamera) {
  struct Case {
    const char* name;
    Quat rotation;
    Vec3 scale;
    bool faceCamera;
    bool behindWall;
    Vec2 inkSide;  // the sign of the ink's offset from the centre on each axis; 0: near the centre line
  };
  const Quat turned = Quat::Euler(0, 0, 90), fromBehind = Quat::Euler(0, 180, 0);
  for (const Case& c : {
           Case{"as laid out", Quat::Identity(), {1, 1, 1}, false, false, {-1, 0}},
           Case{"mirrored by a negative scale", Quat::Identity(), {-1, 1, 1}, false, false, {1, 0}},
           Case{"turned a quarter", turned, {1, 1, 1}, false, false, {0, -1}},
           Case{"seen from behind", fromBehind, {1, 1, 1}, false, false, {1, 0}},
           Case{"seen from behind, facing the camera", fromBehind, {1, 1, 1}, true, false, {-1, 0}},
           Case{"mirrored, facing the camera", turned, {-1, 1, 1}, true, false, {1, 0}},
           Case{"behind a wall", Quat::Identity(), {1, 1, 1}, false, true, {0, 0}},
       }) {
    SCOPED_TRACE(c.name);
    Object& o = world.CreateObject("Caption");
    o.SetPosition({0, 0, 2});
    o.SetLocalRotation(c.rotation);
    o.SetLocalScale(c.scale);
    auto& text = o.Add<WorldText>();
    text.text = "Image";
    text.fontSize = 1;
    text.size = {6, 2};
    text.alignment = TextAlign::Left;
    text.faceCamera = c.faceCamera;
    Object* wall = c.behindWall ? &Box("Wall", {0, 0, 0}, 8, {0, 0, 0, 1}).Owner() : nullptr;
    auto [offset, count] = Ink(Shot());
    if (c.behindWall) {
      EXPECT_EQ(count, 0);
    } else {
      EXPECT_GT(count, 20);
      for (int axis = 0; axis < 2; ++axis) {
        float along = axis ? offset.y : offset.x, side = axis ? c.inkSide.y : c.inkSide.x;
        if (side == 0)
          EXPECT_LT(std::abs(along), 4) << "axis " << axis;
        else
          EXPECT_GT(along * side, 6) << "axis " << axis;
      }
    }
    world.DestroyNow(o);
    if (wall) world.DestroyNow(*wall);
  }
}

}  // namespace
}  // namespace explore
