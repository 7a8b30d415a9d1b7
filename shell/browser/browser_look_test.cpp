// The packed Main scene on the real drawing back end: every panel passes the screen lint at 1280×720 and 720×1280
// with a catalogue of 30 lessons, and draws. With EXPLORE_SHOTS set, the pictures are saved there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/content/bundle.h"
#include "engine/content/lesson_bundle.h"
#include "engine/core/test_needs.h"
#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/lint.h"
#include "engine/ui/screen.h"
#include "shell/browser/server_controller.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {
namespace {

// Builds 12 grades with the same 8 subjects, each subject holding the same 30 items. Grade 4 is
// the one grade not ready, so the class panel has 11 cards to show.
std::string Catalogue() {
  const char* names[] = {"Faraday's law",
                         "Magnetic field of a coil",
                         "Series and parallel circuits",
                         "Ohm's law",
                         "The rheostat",
                         "Logic gates",
                         "The transistor as a switch",
                         "Capacitor charging",
                         "Electric field lines",
                         "The AC generator"};
  std::string items;
  for (int i = 0; i < 30; ++i) {
    if (i) items += ",";
    // The ten names repeat with a number from the second round on: item 9 is "The AC generator",
    // item 10 "Faraday's law 2" and item 23 "Ohm's law 3". Items 6, 13, 20 and 27 are not ready,
    // so the panel is drawn with both kinds.
    items += R"({"name":")" + std::string(names[i % 10]) + (i >= 10 ? " " + std::to_string(i / 10 + 1) : "") +
             R"(","type":"Simulation","meta":{"isReady":)" + (i % 7 == 6 ? "false" : "true") +
             R"(,"isDev":true,"url":"Lab)" + std::to_string(i) + R"("}})";
  }
  std::string subjects;
  for (const char* s :
       {"Physics", "Chemistry", "Biology", "Mathematics", "English", "Urdu", "Computing", "General Knowledge"}) {
    if (!subjects.empty()) subjects += ",";
    subjects += R"({"subjectName":")" + std::string(s) + R"(","simulations":[)" + items + "]}";
  }
  std::string grades;
  for (int g = 1; g <= 12; ++g) {
    if (g > 1) grades += ",";
    grades += R"({"className":"Class )" + std::to_string(g) + R"(","isReady":)" + (g == 4 ? "false" : "true") +
              R"(,"subjects":[)" + subjects + "]}";
  }
  return R"({"responseData":{"grade":[)" + grades + "]}}";
}

// Each run loads the packed scene against a local server and steps frames until the loading
// indicator is hidden. The parameter sizes both the GPU picture and the UI screen; the two must
// agree for the lint to judge what is drawn.
class BrowserLook : public ::testing::TestWithParam<Vec2> {
 protected:
  void SetUp() override {
    std::string error;
    gpu = Gpu::OpenHeadless(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y), &error);
    EXPLORE_NEEDS(gpu, "no headless GPU: " << error);
    SetScreen(GetParam());
    runtime.Renderer().SetGpu(gpu.get(), false);
    server.Routes().Get("/explore-by-zuf/api/catalog.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Catalogue(), "application/json");
    });
    server.Start();
    saved = Services();
    // The services are shared by the whole program, so a blank set replaces them here and TearDown
    // puts the old ones back.
    Services() = ShellServices{};
    Services().client = &client;
    Services().storeBase = server.Address("/");
    // Hiding the indicator marks the end of the fetch, not its success; the card counts in the
    // test show that the catalogue was read.
    Services().hideLoading = [this] { loaded = true; };

    auto bundle = Bundle::FromFile(EXPLORE_MAIN_BUNDLE, {}, &error);
    ASSERT_TRUE(bundle) << error;
    auto lesson = ReadLessonBundle(*bundle, &error);
    ASSERT_TRUE(lesson) << error;
    ASSERT_TRUE(World::Current().LoadNow(lesson->FirstScene(), &error)) << error;
    ASSERT_TRUE(testing::PollUntil(pool, [&] {
      Frame();
      return loaded;
    }));
  }
  void TearDown() override {
    Services() = saved;
    SetScreen({1280, 720});
  }
  void Frame() { World::Current().Frame(1 / 60.0f); }
  void Check(const std::string& name) {
    // Gives cards made by the last click a few frames to settle before they are linted.
    for (int i = 0; i < 3; ++i) Frame();
    for (auto& p : LintScreen(World::Current())) ADD_FAILURE() << name << ": " << p.path << ": " << p.message;
    auto picture = runtime.Renderer().Capture();
    ASSERT_TRUE(picture);
    const char* folder = std::getenv("EXPLORE_SHOTS");
    // Returns only after the capture, so drawing is tested also when no pictures are wanted.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    std::string file = std::string(folder) + "/browser-" + name + "-" + std::to_string(int(GetParam().x)) + "x" +
                       std::to_string(int(GetParam().y)) + ".png";
    std::string error;
    EXPECT_TRUE(SavePng(*picture, file, &error)) << error;
  }
  Object& Cards(const char* panel) {
    return *World::Current().Find(std::string("Browser/Main canvas/") + panel + "/List/Cards");
  }
  static void Click(Object& card) { card.Get<Button>()->onClick.Invoke(); }

  Runtime runtime{{.soundDevice = false}};
  std::unique_ptr<Gpu> gpu;
  testing::TestHttpServer server;
  WorkerPool pool{2};
  HttpClient client{pool};
  ShellServices saved;
  bool loaded = false;
};

TEST_P(BrowserLook, EveryPanelFitsTheScreen) {
  Check("classes");
  ASSERT_EQ(Cards("Classes").ChildCount(), 11u);
  // With grade 4 left out, the cards run 1, 2, 3, 5 and so on, so child 8 is Class 10.
  Click(Cards("Classes").Child(8));
  Check("subjects");
  ASSERT_EQ(Cards("Subjects").ChildCount(), 8u);
  Click(Cards("Subjects").Child(0));
  Frame();
  // Items that are not ready are listed too, so all 30 count.
  ASSERT_EQ(Cards("Items").ChildCount(), 30u);
  Check("items");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BrowserLook, ::testing::Values(Vec2{1280, 720}, Vec2{720, 1280}));

}  // namespace
}  // namespace explore::ExploreByZUF
