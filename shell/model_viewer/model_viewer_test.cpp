// The model viewer played as a pupil and a host would: models from the content store and from Debian's sample set,
// damaged files, the sky, the controls and the viewer's mends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/json.h"
#include "engine/model/glb_writer.h"
#include "engine/model/model_scene.h"
#include "engine/net/test_http_server.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_input.h"
#include "shell/addressable_manager.h"
#include "shell/model_viewer/api_caller.h"
#include "shell/model_viewer/asset_viewer.h"
#include "shell/model_viewer/model_loading.h"
#include "tools/play/player.h"

namespace explore::ModelViewer {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = "/usr/share/assimp/models";
constexpr const char* kMeadow = "explore-by-zuf/public/panoramas/meadow.png";
constexpr const char* kSpace = "explore-by-zuf/public/panoramas/space.png";
constexpr const char* kWater = "explore-by-zuf/public/models/water_molecule.glb";
// The shell's failure panel, whose buttons share their words with the viewer's own.
constexpr const char* kPanelExit = "Shell/Failure/Card/Buttons/Exit";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Flags {
  bool rotation = true, zoom = true, speed = true, portrait = false;
};

std::string ModelItem(const std::string& url, const std::string& sky, Flags f = {}) {
  Json meta = Json::MakeObject();
  meta.Set("url", Json(url));
  meta.Set("skyboxUrl", Json(sky));
  meta.Set("isRotation", Json(f.rotation));
  meta.Set("isZoom", Json(f.zoom));
  meta.Set("isSpeedControl", Json(f.speed));
  meta.Set("isPortrait", Json(f.portrait));
  Json item = Json::MakeObject();
  item.Set("meta", std::move(meta));
  item.Set("name", Json("Model"));
  item.Set("type", Json("3dmodel"));
  return item.Dump();
}

AssetViewer* Viewer() { return AssetViewer::Instance(); }
ModelLoadingFromURL* Controller() { return ModelLoadingFromURL::Instance(); }

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Serves files and made-up bodies, and counts requests.
class Server {
 public:
  Server() {
    http.Routes().Get(R"(/sample/(.+))", [](const httplib::Request& req, httplib::Response& res) {
      fs::path file = kSamples / req.matches[1].str();
      res.set_content(ReadFile(file), "application/octet-stream");
    });
    http.Routes().Get(R"(/body/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      auto it = bodies.find(req.matches[1].str());
      if (it == bodies.end()) {
        res.status = 404;
        res.set_content("<html>Not found</html>", "text/html");
        return;
      }
      res.set_content(it->second, "application/octet-stream");
    });
  }
  void Start() { http.Start(); }
  std::string Address(const std::string& path) const { return http.Address(path); }
  std::map<std::string, std::string> bodies;
  std::atomic<int> hits{0};
  testing::TestHttpServer http;
};

class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pupil.WaitForStartup());
    server.Start();
  }

  // Opens an item as the host would and runs until the viewer has settled: the model shown or failed, the sky
  // built or failed.
  void Open(const std::string& url, const std::string& sky, Flags flags = {}) {
    pupil.Host("LoadData", ModelItem(url, sky, flags));
    pupil.RunUntil([] { return Viewer() && Controller(); }, 10);
    pupil.Wait(0.2f);
  }

  bool FailureShown(const char* text) { return Has(pupil.Texts(), text); }

  // Every corner of the model's bounds projects inside the screen.
  bool Framed() {
    AssetViewer* v = Viewer();
    if (!v || !v->Model() || !v->mainCamera) return false;
    Camera& camera = *v->mainCamera;
    bool inside = true;
    for (MeshRenderer* r : v->Model()->GetAllInChildren<MeshRenderer>()) {
      Mat4 m = r->worldSpace ? Mat4::Identity() : r->Owner().LocalToWorld();
      for (uint32_t i : r->mesh->indices) {
        Vec3 s = camera.WorldToScreen(m.TransformPoint(r->mesh->positions[i]));
        if (!(s.x >= 0 && s.y >= 0 && s.x <= pupil.Width() && s.y <= pupil.Height() && s.z > 0)) inside = false;
      }
    }
    return inside;
  }

  Player pupil;
  Server server;
};

TEST_F(ViewerTest, TeachingModelsShowFramedWithTheirClipsInFrontOfTheirSky) {
  struct Case {
    const char* model;
    const char* sky;
    std::vector<std::string> clips;
  } cases[] = {
      {"water_molecule", kMeadow, {"Symmetric stretch", "Bending", "Asymmetric stretch"}},
      {"dna_helix", kMeadow, {"Turn"}},
      {"sun_earth_moon", kSpace, {"One day", "One month", "One year"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Open(std::string("explore-by-zuf/public/models/") + c.model + ".glb", c.sky);
    AssetViewer* viewer = Viewer();
    ASSERT_TRUE(viewer && viewer->Model());
    EXPECT_TRUE(Framed());
    ASSERT_TRUE(viewer->Animation());
    EXPECT_EQ(viewer->animationDropdown->options, c.clips);  // short enough to show whole
    // The first clip plays once loaded; the list of buttons shows from two clips on.
    EXPECT_TRUE(viewer->Animation()->IsPlaying());
    EXPECT_EQ(viewer->currentAnimation, c.clips[0]);
    EXPECT_EQ(viewer->animationScroll->ActiveSelf(), c.clips.size() >= 2);
    EXPECT_TRUE(viewer->sky->cube);
    EXPECT_FALSE(Controller()->loadingImage->ActiveSelf());
    EXPECT_TRUE(Has(pupil.Texts(), "Loaded in: 00:00"));
    pupil.Checkpoint(c.model);
  }
}

TEST_F(ViewerTest, EverySampleModelShowsFramedOrEndsInTheFailurePanel) {
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(kSamples)) {
    std::string ext = e.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (e.is_regular_file() && (ext == ".glb" || ext == ".fbx")) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 20u);
  int shown = 0;
  for (const fs::path& file : files) {
    std::string relative = fs::relative(file, kSamples).string();
    SCOPED_TRACE(relative);
    Open(server.Address("/sample/" + relative), kMeadow);
    bool failed = FailureShown(kModelFailure);
    if (!failed) {
      ++shown;
      EXPECT_TRUE(Framed());
    }
    if (relative.find("BoxTextured.glb") != std::string::npos && relative.find("glTF2") != std::string::npos)
      pupil.Checkpoint("textured");
    if (relative == "FBX/animation_with_skeleton.fbx") pupil.Checkpoint("skinned");
    if (failed) pupil.Tap(kPanelExit);  // the failure panel leaves; the next item opens a fresh viewer
  }
  EXPECT_GE(shown, 15);
}

TEST_F(ViewerTest, DamagedModelsAndPanoramasEndInTheFailurePanel) {
  std::string box = ReadFile(kSamples / "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb");
  std::string png = ReadFile(DefaultStoreFolder() / kMeadow);
  ASSERT_FALSE(box.empty());
  ASSERT_FALSE(png.empty());
  std::string corrupt = box;
  for (size_t i = 20; i < corrupt.size(); i += 9) corrupt[i] ^= 0x3C;
  std::string hugePicture = png;
  hugePicture[16] = 0, hugePicture[17] = 2;  // a width of 131072 and more
  std::string corruptPicture = png;
  for (size_t i = 60; i < corruptPicture.size(); i += 7) corruptPicture[i] ^= 0x55;
  server.bodies = {
      {"cut.glb", box.substr(0, box.size() / 2)},
      {"corrupt.glb", corrupt},
      {"empty.glb", ""},
      {"oversized.glb", std::string(65 * 1024 * 1024, 'g')},
      {"cut.png", png.substr(0, png.size() / 3)},
      {"corrupt.png", corruptPicture},
      {"huge.png", hugePicture},
      {"empty.png", ""},
      {"page.png", "<html>Sign in</html>"},
  };
  for (const char* name : {"cut.glb", "corrupt.glb", "empty.glb", "oversized.glb", "missing.glb"}) {
    SCOPED_TRACE(name);
    Open(server.Address(std::string("/body/") + name), kMeadow);
    EXPECT_TRUE(FailureShown(kModelFailure));
    EXPECT_FALSE(Viewer()->Model());
    EXPECT_FALSE(Viewer()->Loading());
    pupil.Tap(kPanelExit);
  }
  // A model whose vertices are not all numbers shows what is sound.
  ModelData nan;
  nan.materials.push_back({});
  ModelMesh mesh;
  mesh.data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {NAN, 0, INFINITY}};
  mesh.data.normals.assign(4, {0, 0, -1});
  mesh.data.indices = {0, 2, 1, 1, 2, 3};
  nan.meshes.push_back(mesh);
  nan.nodes.push_back({"Root", -1, {}, {}, Vec3::One(), {0}});
  auto glb = WriteGlb(nan);
  server.bodies["nan.glb"] = std::string(glb.begin(), glb.end());
  Open(server.Address("/body/nan.glb"), kMeadow);
  ASSERT_TRUE(Viewer()->Model());
  EXPECT_TRUE(Framed());
  // One whose triangles name a vertex it does not have is damaged: it does not open as what is left of it.
  ModelData beyond = nan;
  beyond.meshes[0].data.positions[3] = {1, 1, 0};
  beyond.meshes[0].data.indices[5] = 4;
  glb = WriteGlb(beyond);
  server.bodies["beyond.glb"] = std::string(glb.begin(), glb.end());
  Open(server.Address("/body/beyond.glb"), kMeadow);
  EXPECT_TRUE(FailureShown(kModelFailure));
  EXPECT_FALSE(Viewer()->Model());
  pupil.Tap(kPanelExit);
  Open(server.Address("/body/nan.glb"), kMeadow);

  // Each bad panorama keeps the sky there was and says so.
  for (const char* name : {"cut.png", "corrupt.png", "huge.png", "empty.png", "page.png", "missing.png"}) {
    SCOPED_TRACE(name);
    auto before = Viewer()->sky->cube;
    ASSERT_TRUE(before);
    pupil.Host("ChangeSky", server.Address(std::string("/body/") + name));
    pupil.Wait(0.2f);
    EXPECT_TRUE(FailureShown(kSkyFailure));
    EXPECT_EQ(Viewer()->sky->cube, before);
    ASSERT_TRUE(Viewer()->Model());
    for (MeshRenderer* r : Viewer()->Model()->GetAllInChildren<MeshRenderer>()) EXPECT_TRUE(r->ActiveAndEnabled());
    EXPECT_FALSE(Controller()->loadingImage->ActiveSelf()) << "no sky is loading";
    pupil.Tap(kPanelExit);  // the panel leaves; open the model again for the next one
    Open(server.Address("/body/nan.glb"), kMeadow);
  }
}

TEST_F(ViewerTest, OnlyWebAddressesAreFetchedAndTheirSignaturesStayOutOfTheLog) {
  server.bodies["model.glb"] = ReadFile(kSamples / "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb");
  Open(server.Address("/body/model.glb?sv=1&sig=SECRETSIG"), std::string(kMeadow) + "?sig=SKYSECRET");
  ASSERT_TRUE(Viewer()->Model());
  for (const std::string& line : pupil.LogLines()) {
    EXPECT_EQ(line.find("SECRETSIG"), std::string::npos) << line;
    EXPECT_EQ(line.find("SKYSECRET"), std::string::npos) << line;
  }
  int hits = server.hits;
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/model.glb", "data:model/gltf-binary;base64,AA"}) {
    SCOPED_TRACE(address);
    Open(address, kMeadow);
    EXPECT_TRUE(FailureShown(kModelFailure));
    pupil.Tap(kPanelExit);
  }
  // The sky's host entry is held to the same rule.
  Open(server.Address("/body/model.glb"), kMeadow);
  pupil.Host("ChangeSky", "file:///etc/hostname");
  EXPECT_TRUE(FailureShown(kSkyFailure));
  EXPECT_EQ(server.hits, hits + 1);  // only the good model was fetched
}

TEST_F(ViewerTest, ANewSkyFreesOnlyTheOldSky) {
  server.bodies["model.glb"] = ReadFile(kSamples / "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb");
  Open(server.Address("/body/model.glb"), kMeadow);
  ASSERT_TRUE(Viewer()->Model());
  pupil.Shot(fs::temp_directory_path() / "explore_viewer_before_sky.png");  // draws: everything is uploaded
  auto before = SceneRenderer::Current()->LiveUploads();
  EXPECT_EQ(before.cubeMaps, 1);
  EXPECT_GE(before.pictures, 1);  // the model's texture
  pupil.Host("ChangeSky", kSpace);
  pupil.Wait(0.2f);
  pupil.Checkpoint("new-sky");
  pupil.Shot(fs::temp_directory_path() / "explore_viewer_after_sky.png");
  auto after = SceneRenderer::Current()->LiveUploads();
  EXPECT_EQ(after.cubeMaps, 1);
  EXPECT_EQ(after.pictures, before.pictures);
  EXPECT_EQ(after.meshes, before.meshes);
  EXPECT_FALSE(FailureShown(kSkyFailure));
}

TEST_F(ViewerTest, LeavingStaysPossibleWhileAModelLoads) {
  Open(kWater, kMeadow);
  // Past the exit's delay, a second load begins: exit, back and the failure panel keep working, the rest waits.
  pupil.Wait(1.6f);
  AssetViewer* viewer = Viewer();
  ASSERT_TRUE(viewer->exitBtn->IsInteractable());
  AddressableManager& shell = pupil.Shell();
  shell.ShowFailurePanel("Test", false, {}, {});
  Controller()->Load3DModelWithAnimation(kWater, kMeadow);
  EXPECT_TRUE(viewer->Loading());
  EXPECT_TRUE(viewer->exitBtn->IsInteractable());
  EXPECT_TRUE(Controller()->backButton->Get<Button>()->IsInteractable());
  EXPECT_FALSE(viewer->animationDropdown->IsInteractable());
  for (Button* b : shell.Owner().GetAllInChildren<Button>(true)) EXPECT_TRUE(b->IsInteractable()) << b->Owner().Name();
  // Once the model is in, the rest answers again.
  pupil.Frames(2);
  EXPECT_FALSE(viewer->Loading());
  EXPECT_TRUE(viewer->animationDropdown->IsInteractable());
}

TEST_F(ViewerTest, TheProgressBarShowsFromTheDownloadsStart) {
  pupil.Host("LoadData", ModelItem(kWater, kMeadow));
  // The frame in which the viewer starts, and with it the model's download.
  ASSERT_TRUE(pupil.RunUntil([] { return Viewer() && Viewer()->Loading(); }, 10));
  EXPECT_TRUE(Viewer()->loadingBar->ActiveSelf());
  EXPECT_TRUE(Has(pupil.Texts(), "0.00% Downloaded"));
  pupil.Wait(0.2f);
  EXPECT_FALSE(Viewer()->loadingBar->ActiveSelf()) << "and goes once the model is in";
  EXPECT_TRUE(Viewer()->Model());
}

TEST_F(ViewerTest, LeavingEndsTheLoadsOfTheViewer) {
  pupil.Host("LoadData", ModelItem(server.Address("/body/missing.glb"), server.Address("/body/missing.png")));
  pupil.RunUntil([] { return Viewer() && Viewer()->Loading(); }, 10);
  ASSERT_TRUE(Viewer());
  // The pupil leaves before the answers come: neither failure may open over the next scene.
  Controller()->UnloadVeskoInstance();
  pupil.Wait(2);
  EXPECT_FALSE(FailureShown(kModelFailure));
  EXPECT_FALSE(FailureShown(kSkyFailure));
  EXPECT_EQ(pupil.GetWorld().SceneName(), "Main");
}

TEST_F(ViewerTest, AClipOfNoLengthShowsNoTime) {
  ModelData still;
  still.materials.push_back({});
  ModelMesh mesh;
  mesh.data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.data.normals.assign(3, {0, 0, -1});
  mesh.data.indices = {0, 2, 1};
  still.meshes.push_back(mesh);
  still.nodes.push_back({"Root", -1, {}, {}, Vec3::One(), {}});
  still.nodes.push_back({"Part", 0, {}, {}, Vec3::One(), {0}});
  ModelClip clip{"Still", 0, {}};
  clip.channels.push_back({1, {{0, {0, 1, 0}}}, {}, {}});
  still.clips.push_back(clip);
  auto glb = WriteGlb(still);
  server.bodies["still.glb"] = std::string(glb.begin(), glb.end());
  Open(server.Address("/body/still.glb"), kMeadow);
  ASSERT_TRUE(Viewer()->Animation());
  EXPECT_EQ(Viewer()->Animation()->Length(), 0);
  pupil.Wait(0.5f);
  EXPECT_TRUE(Has(pupil.Texts(), "00:00"));
}

TEST_F(ViewerTest, DraggingOrbitsAndTheWheelZoomsAsTheItemAllows) {
  Open(kWater, kMeadow);
  AssetViewer* viewer = Viewer();
  ASSERT_TRUE(viewer->Model());
  float framed = viewer->CameraDistance;
  EXPECT_GT(framed, 3.0f);  // framed further out than a pinch may go
  pupil.Drag("640,360", "740,260");
  EXPECT_NEAR(viewer->CameraAngle.x, 100 * 0.3f, 3);
  pupil.Drag("640,500", "640,100");  // far up: the pitch stops at its limit
  EXPECT_FLOAT_EQ(viewer->CameraAngle.y, 80);
  pupil.Pinch(10);  // spreading far: the camera stops at 0.5
  EXPECT_FLOAT_EQ(viewer->CameraDistance, 0.5f);
  for (int i = 0; i < 5; ++i) pupil.Pinch(0.1f);  // closing far: at 3.0
  EXPECT_FLOAT_EQ(viewer->CameraDistance, 3.0f);
  pupil.Checkpoint("orbited");

  // With Alt held on a desktop the drag turns the light instead, by the pointer's motion.
  Vec2 camera = viewer->CameraAngle, light = viewer->lightAngle;
  UiInput::Current()->input.alt = true;
  pupil.Drag("640,360", "700,360");
  UiInput::Current()->input.alt = false;
  EXPECT_EQ(viewer->CameraAngle.x, camera.x);
  EXPECT_NEAR(viewer->lightAngle.x, light.x + 60, 3);
  EXPECT_EQ(viewer->lightAngle.y, light.y);

  Open(kWater, kMeadow, {.rotation = false, .zoom = false});
  viewer = Viewer();
  float distance = viewer->CameraDistance;
  pupil.Drag("640,360", "740,260");
  pupil.Pinch(3);
  EXPECT_EQ(viewer->CameraAngle.x, 0);
  EXPECT_EQ(viewer->CameraDistance, distance);
}

TEST_F(ViewerTest, TheSpeedSliderAndTheClipButtons) {
  Open(kWater, kMeadow);
  AssetViewer* viewer = Viewer();
  ASSERT_TRUE(viewer->animSpeedSlider->Owner().Active());
  pupil.Slide("Interface/Controls/Speed", 2);
  pupil.Frames(1);
  EXPECT_EQ(viewer->Animation()->speed, 2);
  EXPECT_TRUE(Has(pupil.Texts(), "Speed: 2"));
  pupil.Tap("Bending");
  EXPECT_EQ(viewer->currentAnimation, "Bending");
  EXPECT_EQ(viewer->animSpeedSlider->Value(), 1);
  EXPECT_EQ(viewer->Animation()->Current(), "Bending");
  pupil.Tap("Interface/Controls/Stop");
  EXPECT_FALSE(viewer->Animation()->IsPlaying());
  pupil.Checkpoint("stopped");

  // Without the item's leave, no speed slider.
  Open(kWater, kMeadow, {.speed = false});
  EXPECT_FALSE(Viewer()->animSpeedSlider->Owner().Active());
}

TEST_F(ViewerTest, OrientationFollowsTheItemAndBackKeyQuits) {
  Open(kWater, kMeadow, {.portrait = true});
  EXPECT_GT(pupil.Height(), pupil.Width());
  pupil.Checkpoint("portrait");
  Open(kWater, kMeadow);
  EXPECT_GT(pupil.Width(), pupil.Height());
  size_t messages = pupil.Messages().size();
  pupil.Key("Escape");
  EXPECT_TRUE(pupil.GetWorld().QuitRequested());
  EXPECT_EQ(pupil.Messages().size(), messages);
}

TEST_F(ViewerTest, BlankAddressesOpenTheFailurePanel) {
  Open(kWater, "  ");
  EXPECT_TRUE(FailureShown(kBlankAddressFailure));
  EXPECT_FALSE(Viewer()->Model());
  pupil.Tap(kPanelExit);
  // A blank model address (the host's item always has one; the developer list's may not).
  Open(kWater, kMeadow);
  Viewer()->sky->cube = nullptr;
  Controller()->Load3DModelWithAnimation("", kSpace);
  pupil.Wait(0.2f);
  EXPECT_TRUE(FailureShown(kBlankAddressFailure));
  EXPECT_TRUE(Viewer()->sky->cube);  // the sky still comes
}

TEST_F(ViewerTest, TheDeveloperListLoadsItsModelsAndFailsVisibly) {
  pupil.Wait(0.5f);  // the catalogue browser's own fetch ends first
  pupil.Shell().OpenModelViewer();
  pupil.Wait(0.5f);
  auto texts = pupil.Texts();
  for (const char* name : {"Water molecule", "DNA double helix", "Sun, Earth and Moon"}) EXPECT_TRUE(Has(texts, name));
  pupil.Checkpoint("developer-list");
  pupil.Tap("DNA double helix");
  pupil.Wait(0.2f);
  ASSERT_TRUE(Viewer()->Model());
  EXPECT_FALSE(Controller()->downloadButtonScroll->ActiveSelf());

  // An answer that does not parse, or an entry without its settings: the picture goes, the fault is logged and told.
  pupil.Shell().OpenModelViewer();
  pupil.Wait(0.5f);
  ApiCaller* api = pupil.GetWorld().FindAll<ApiCaller>().front();
  for (const char* answer : {"<html>oops</html>", R"({"modelsResponse":[{"type":"GLB","name":"No meta"}]})"}) {
    SCOPED_TRACE(answer);
    LoadingManager::Instance()->ShowLoading();
    EXPECT_FALSE(api->TakeAnswer(answer));
    pupil.Frames(1);
    EXPECT_FALSE(LoadingManager::Instance()->loadingImage->ActiveSelf());
    EXPECT_TRUE(PopupManager::Instance()->popupMain->ActiveSelf());
    auto log = pupil.LogLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
      return l.find("The models list was not taken") != std::string::npos;
    }));
  }
  pupil.Tap("Popup/Card/Close");
  pupil.Wait(0.2f);
  EXPECT_EQ(pupil.GetWorld().SceneName(), "Main");
}

}  // namespace
}  // namespace explore::ModelViewer
