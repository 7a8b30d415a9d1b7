// The browser walked as a pupil would, against a real server: fetch, classes, subjects, items and back again.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/test_http_server.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "shell/browser/panels.h"
#include "shell/browser/server_controller.h"
#include "shell/browser/ui_handler.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {
namespace {

// Controllers, three panels and the card templates; only what the browser's code reads.
constexpr const char* kScene = R"({"objects":[
  {"name":"Controllers","components":[
    {"type":"ExploreByZUF.ServerController","apiUrl":"api/catalog.json"},
    {"type":"ExploreByZUF.UIHandler","classPanel":{"$ref":"Canvas/Classes"},"subjectPanel":{"$ref":"Canvas/Subjects"},
     "simulationPanel":{"$ref":"Canvas/Items"},"mainCanvas":{"$ref":"Canvas"}}]},
  {"name":"Canvas","active":false,"children":[
    {"name":"Classes","active":false,"components":[{"type":"ExploreByZUF.ClassPanel",
      "containerClass":{"$ref":"Canvas/Classes/Cards"},"btnClass":{"$ref":"Canvas/Templates/Class"},
      "txtBuildFor":{"$ref":"Canvas/Classes/Build"}}],
     "children":[{"name":"Cards"},{"name":"Build","components":[{"type":"Label"}]}]},
    {"name":"Subjects","active":false,"components":[{"type":"ExploreByZUF.SubjectPanel",
      "containerSubject":{"$ref":"Canvas/Subjects/Cards"},"btnSubject":{"$ref":"Canvas/Templates/Subject"},
      "btnBack":{"$ref":"Canvas/Subjects/Back"},"txtTitle":{"$ref":"Canvas/Subjects/Title"},
      "looks":[{"subjectName":"Physics","color":"#2563EB"}]}],
     "children":[{"name":"Cards"},{"name":"Back","components":[{"type":"Button"}]},
                 {"name":"Title","components":[{"type":"Label"}]}]},
    {"name":"Items","active":false,"components":[{"type":"ExploreByZUF.TypePanel",
      "containerSimulation":{"$ref":"Canvas/Items/Cards"},"btnSimulation":{"$ref":"Canvas/Templates/Item"},
      "btnBack":{"$ref":"Canvas/Items/Back"},"tglType":{"$ref":"Canvas/Items/Models"},
      "txtTitle":{"$ref":"Canvas/Items/Title"}}],
     "children":[{"name":"Cards"},{"name":"Back","components":[{"type":"Button"}]},
                 {"name":"Models","components":[{"type":"Toggle"}]},{"name":"Title","components":[{"type":"Label"}]}]},
    {"name":"Templates","active":false,"children":[
      {"name":"Class","components":[{"type":"Image"},{"type":"Button"},{"type":"ExploreByZUF.ClassButtonItem"}],
       "children":[{"name":"Text","components":[{"type":"Label"}]}]},
      {"name":"Subject","components":[{"type":"Image"},{"type":"Button"},{"type":"ExploreByZUF.SubjectButtonItem"}],
       "children":[{"name":"Text","components":[{"type":"Label"}]}]},
      {"name":"Item","components":[{"type":"Image"},{"type":"Button"},{"type":"ExploreByZUF.SimulationButtonItem"}],
       "children":[{"name":"Text","components":[{"type":"Label"}]}]}]}]}]})";

// Grades 9 (ready), 10 (not ready) and 11 (ready); grade 9 has Physics with 30 lessons, the second without meta
// and the third not ready, and one 3D model.
std::string Catalogue(const std::string& extraName = "") {
  std::string items;
  for (int i = 1; i <= 30; ++i) {
    if (i > 1) items += ",";
    // The raw strings open with a comma, so an item without meta still closes as valid JSON. Item
    // 4, for one, gets isReady and isDev true and the address Lab4; isDev is the flag that a Dev
    // build looks for.
    std::string meta = i == 2   ? ""
                       : i == 3 ? R"(,"meta":{"isReady":false,"isDev":true,"url":"Lab3"})"
                                : R"(,"meta":{"isReady":true,"isDev":true,"url":"Lab)" + std::to_string(i) + R"("})";
    items += R"({"name":"Lab )" + std::to_string(i) + extraName + R"(","type":"Simulation")" + meta + "}";
  }
  // Some keys are left out: Urdu has neither lessons nor models, and Class 11 has no subjects. The
  // query on the model's address holds a marker word that the log test searches for.
  return R"({"responseData":{"grade":[
    {"className":"Class 9","isReady":true,"subjects":[{"subjectName":"Physics","simulations":[)" +
         items +
         R"(],"models":[{"name":"Heart","type":"3dmodel",
           "meta":{"isReady":true,"url":"https://models.example/heart.glb?sv=1&sig=SECRET"}}]},{"subjectName":"Urdu"}]},
    {"className":"Class 10","isReady":false,"subjects":[]},
    {"className":"Class 11","isReady":true}]}})";
}

// Runs a small scene in its own World against a local server. The services are replaced by lambdas
// that record what the browser asks of the shell: `loading` follows the indicator, `popups` counts
// the failures shown and `launched` keeps the JSON of each launch.
class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest() {
    saved = Services();
    // The handler reads `answer` and `answerType` when a request arrives, so a test can change
    // them between fetches, but not while one is in flight: the server reads them on its own
    // thread.
    server.Routes().Get("/api/catalog.json", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(answer, answerType);
    });
    server.Start();
    Services() = ShellServices{};
    Services().buildFor = AppMode::Dev;
    Services().client = &client;
    Services().storeBase = server.Address("/");
    Services().showLoading = [this] { loading = true; };
    Services().hideLoading = [this] { loading = false; };
    Services().showPopup = [this](const std::string&) { ++popups; };
    Services().loadData = [this](const std::string& json) { launched.push_back(json); };
    sink = Log::AddSink([this](const LogLine& line) { logged += line.text + "\n"; });
  }
  ~BrowserTest() override {
    // The sink goes first because it writes to `logged`, which is destroyed before `world`. With
    // the services restored as well, the world finds none of this fixture's lambdas there while it
    // is destroyed.
    Log::RemoveSink(sink);
    Services() = saved;
  }

  void Load() {
    std::string error;
    ASSERT_TRUE(world.LoadNow({"Main", *Json::Parse(kScene), nullptr}, &error)) << error;
    // By the end of this frame a Dev build that is past its first start-up has begun its fetch and
    // set `loading`.
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1 / 60.0f);
  }
  // Frames until the fetch in flight has finished.
  bool Fetched() {
    // The world is stepped along with the pool so that the scene can act on the answer. True means
    // only that the indicator is gone, which a failed fetch brings about as well, so tests look at
    // popups or panels next.
    return testing::PollUntil(pool, [&] {
      world.Frame(1 / 60.0f);
      return !loading;
    });
  }
  // The second argument makes Find return inactive objects too, which the canvas and its panels
  // are at first.
  Object& Panel(const char* name) { return *world.Find(std::string("Canvas/") + name, true); }
  std::vector<Object*> Cards(const char* panel) {
    std::vector<Object*> shown;
    // Counts only active children, so what a test sees is what a pupil would, without hidden
    // cards.
    for (auto& c : Panel(panel).Find("Cards")->Children())
      if (c->Active()) shown.push_back(c.get());
    return shown;
  }
  static std::string Caption(Object* card) { return card->Find("Text")->Get<Label>()->Text(); }
  // Raises the click event directly, with no pointer involved, so whether a card may be clicked
  // has to be checked apart with IsInteractable.
  static void Click(Object* o) { o->Get<Button>()->onClick.Invoke(); }

  ShellServices saved;
  // What the server answers outlives the server, which may still be serving a fetch the test walked away from.
  std::string answer = Catalogue();
  std::string answerType = "application/json";
  testing::TestHttpServer server;
  WorkerPool pool{2};
  HttpClient client{pool};
  World world;
  bool loading = false;
  int popups = 0;
  std::vector<std::string> launched;
  std::string logged;
  int sink = 0;
};

TEST_F(BrowserTest, WalksFromClassesToThirtyLessonsAndBack) {
  Load();
  ASSERT_TRUE(Fetched());
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(world.Find("Canvas", true)->Active());
  ASSERT_TRUE(Panel("Classes").Active());
  EXPECT_EQ(Panel("Classes").Find("Build")->Get<Label>()->Text(), "Build Type\nDev");
  auto classes = Cards("Classes");
  // Class 10 is not ready and gets no card, so the second card is Class 11.
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(Caption(classes[1]), "Class 11");

  Click(classes[0]);
  EXPECT_FALSE(Panel("Classes").Active());
  ASSERT_TRUE(Panel("Subjects").Active());
  auto subjects = Cards("Subjects");
  ASSERT_EQ(subjects.size(), 2u);
  EXPECT_EQ(Caption(subjects[0]), "Physics");
  // The colour comes from the entry for Physics in the scene's `looks`, not from the catalogue.
  EXPECT_EQ(subjects[0]->Get<Image>()->color, Color::Hex("#2563EB"));

  Click(subjects[0]);
  Frames(1);  // the panel's first frame wires its back button and toggle
  ASSERT_TRUE(Panel("Items").Active());
  auto items = Cards("Items");
  ASSERT_EQ(items.size(), 30u);
  EXPECT_EQ(Caption(items[29]), "Lab 30");
  // Listed, but only a ready item with its meta and the build's flag can be clicked.
  EXPECT_TRUE(items[0]->Get<Button>()->IsInteractable());
  EXPECT_FALSE(items[1]->Get<Button>()->IsInteractable());
  EXPECT_FALSE(items[2]->Get<Button>()->IsInteractable());

  Click(items[29]);
  ASSERT_EQ(launched.size(), 1u);
  // The launch hands over the item as JSON with its meta; the index below counts from zero, so Lab
  // 30 is 29.
  EXPECT_NE(launched[0].find(R"("url":"Lab30")"), std::string::npos) << launched[0];
  EXPECT_EQ(ServerController::Instance()->simulationIndex, 29);

  // The toggle shows the models, and back again; no card is listed twice.
  Panel("Items").Find("Models")->Get<Toggle>()->SetOn(true);
  Frames(1);
  ASSERT_EQ(Cards("Items").size(), 1u);
  EXPECT_EQ(Caption(Cards("Items")[0]), "Heart");
  Panel("Items").Find("Models")->Get<Toggle>()->SetOn(false);
  Frames(1);
  EXPECT_EQ(Cards("Items").size(), 30u);

  // Back shows the previous panel each time, never an empty canvas.
  Click(Panel("Items").Find("Back"));
  // Looked at before another frame runs: the click itself must hide one panel and show the other,
  // or a frame with an empty canvas could be drawn.
  EXPECT_FALSE(Panel("Items").Active());
  ASSERT_TRUE(Panel("Subjects").Active());
  Frames(1);
  Click(Panel("Subjects").Find("Back"));
  EXPECT_FALSE(Panel("Subjects").Active());
  EXPECT_TRUE(Panel("Classes").Active());
  Frames(1);
  // Showing the classes again must not add to the cards already there: two, not four.
  EXPECT_EQ(Cards("Classes").size(), 2u);
}

TEST_F(BrowserTest, AClassWithoutSubjectsAndASubjectWithoutListsShowEmptyLists) {
  Load();
  ASSERT_TRUE(Fetched());
  Click(Cards("Classes")[1]);  // Class 11 has no subjects key
  EXPECT_TRUE(Panel("Subjects").Active());
  EXPECT_TRUE(Cards("Subjects").empty());
  // Class 10 keeps index 1 although it has no card, so the second card maps to 2.
  EXPECT_EQ(ServerController::Instance()->classIndex, 2);  // its place in the full list
  Frames(1);
  Click(Panel("Subjects").Find("Back"));
  Frames(1);
  Click(Cards("Classes")[0]);
  Click(Cards("Subjects")[1]);  // Urdu has neither lessons nor models
  Frames(1);
  EXPECT_TRUE(Cards("Items").empty());
  // A handler that threw half way could leave empty lists too, so the log is searched as well.
  EXPECT_EQ(logged.find("exception"), std::string::npos) << logged;
}

TEST_F(BrowserTest, EditorBuildsListLessonsThatCannotBeClicked) {
  Services().buildFor = AppMode::Editor;
  Load();
  ASSERT_TRUE(Fetched());
  Click(Cards("Classes")[0]);
  Click(Cards("Subjects")[0]);
  // The ready lessons carry isDev, which does not count for an Editor build.
  for (Object* card : Cards("Items")) EXPECT_FALSE(card->Get<Button>()->IsInteractable()) << Caption(card);
}

TEST_F(BrowserTest, StoreBuildsAndTheFirstStartUpDoNotFetch) {
  for (AppMode mode : {AppMode::Production, AppMode::OVY}) {
    Services().buildFor = mode;
    Load();
    Frames(3);
    EXPECT_FALSE(loading);
    EXPECT_FALSE(world.Find("Canvas", true)->Active()) << EnumName(mode);
  }
  Services().buildFor = AppMode::Dev;
  // The mode alone would now allow the fetch, so this flag is what holds it back.
  Services().isFirstTime = true;  // the start-up chain fetches when it ends
  Load();
  Frames(3);
  EXPECT_FALSE(world.Find("Canvas", true)->Active());
}

TEST_F(BrowserTest, ABadAnswerHidesTheIndicatorKeepsTheDataAndShowsThePopup) {
  Load();
  ASSERT_TRUE(Fetched());
  // Three ways to be wrong: not JSON, JSON without `responseData`, and JSON cut off in the middle.
  for (const char* bad : {"<html>Sign in</html>", R"({"status":"ok"})", R"({"responseData":{"grade":[{"className":)"}) {
    answer = bad;
    answerType = "text/html";
    int before = popups;
    ServerController::Instance()->LoadServerController();
    // Set before any frame runs, so the wait that follows cannot pass on the old value.
    EXPECT_TRUE(loading);
    ASSERT_TRUE(Fetched()) << bad;
    EXPECT_EQ(popups, before + 1) << bad;
    // The three grades are those of the first, good answer: a bad one must not clear or half
    // replace them.
    ASSERT_EQ(ServerController::Instance()->data.grade.size(), 3u) << bad;
    EXPECT_EQ(ServerController::Instance()->data.grade[0].subjects[0].simulations.size(), 30u);
  }
}

// A lesson launched while the catalogue is on its way replaces the browser's scene: the indicator must not stay
// over the lesson.
TEST_F(BrowserTest, LeavingDuringAFetchTakesTheIndicatorAway) {
  Load();
  ASSERT_TRUE(loading);
  std::string error;
  ASSERT_TRUE(world.LoadNow({"Lesson", *Json::Parse(R"({"objects":[]})"), nullptr}, &error)) << error;
  // Fetched is not used here, as the indicator has to go because the scene was replaced, not
  // because the answer came.
  Frames(1);
  EXPECT_FALSE(loading);
}

TEST_F(BrowserTest, AFailedRequestShowsThePopupAndTheLogHoldsNoQuery) {
  Load();
  ASSERT_TRUE(Fetched());
  // Shows that the address was logged, without which the search for its query would prove nothing.
  EXPECT_NE(logged.find("https://models.example/heart.glb"), std::string::npos);
  EXPECT_EQ(logged.find("SECRET"), std::string::npos) << logged;

  ServerController::Instance()->apiUrl = server.Address("/missing.json?sig=SECRET");
  ServerController::Instance()->LoadServerController();
  ASSERT_TRUE(Fetched());
  EXPECT_EQ(popups, 1);
  EXPECT_NE(logged.find("Error: "), std::string::npos);
  EXPECT_EQ(logged.find("SECRET"), std::string::npos) << logged;
}

}  // namespace
}  // namespace explore::ExploreByZUF
