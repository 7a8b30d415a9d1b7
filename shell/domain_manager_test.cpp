/*
 * Loads a small scene with one branded object per role, runs a frame and checks what reached a
 * recording surface. The fixture makes that surface current for each test and removes it
 * afterwards.
 */
#include "shell/domain_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/scene/world.h"

namespace explore {
namespace {

// Records what branding set, by object name.
struct RecordingSurface : BrandingSurface {
  std::map<std::string, std::string> sprites;
  std::map<std::string, Color> imageColors, textColors;
  // "none" records that a call came with no sprite, which differs from no call at all, where the
  // name stays out of the map.
  void SetImageSprite(Object& o, const SpriteRef& s) override { sprites[o.Name()] = s ? s->name : "none"; }
  void SetImageColor(Object& o, Color c) override { imageColors[o.Name()] = c; }
  void SetTextColor(Object& o, Color c) override { textColors[o.Name()] = c; }
};

class Branding : public ::testing::Test {
 protected:
  // Surface and sprites are in place before any scene loads, because the entries refer to sprites
  // by name and branding runs in the first frame.
  Branding() {
    BrandingSurface::SetCurrent(&surface);
    for (const char* name : {"logo-zuf", "logo-quma", "logo-quma-2"}) {
      auto s = std::make_shared<Sprite>();
      s->name = name;
      assets->AddSprite(s);
    }
  }
  // The surface is a member of the fixture, so the shared pointer must not outlive it.
  ~Branding() override { BrandingSurface::SetCurrent(nullptr); }
  void Load(const std::string& domain, const std::string& entries) {
    std::string scene = R"({"objects":[{"name":"Logo"},{"name":"Bar"},{"name":"Badge"},{"name":"Title"},
      {"name":"Brand","components":[{"type":"DomainManager","domainImages":[{"$ref":"Logo"}],
        "primaryImages":[{"$ref":"Bar"}],"secondaryImages":[{"$ref":"Badge"}],"textsMain":[{"$ref":"Title"}],
        "selectedDomain":")" +
                        domain + R"(","domainProperties":)" + entries + "}]}]}";
    std::string error;
    // A failed ASSERT leaves only Load; the test body still goes on.
    ASSERT_TRUE(world.LoadNow({"main", *Json::Parse(scene), assets}, &error)) << error;
    // Branding happens in OnStart, so it takes a frame, not just the load, to see its effect.
    world.Frame(0.01f);
  }
  RecordingSurface surface;
  World world;
  std::shared_ptr<AssetStore> assets = std::make_shared<AssetStore>();
};

TEST_F(Branding, TheSelectedDomainsFirstEntryAppliesAndTextsTakeTheSecondaryColour) {
  // The ZUF entry comes first to show that the domain decides, not the position. The second QUMA
  // entry would give a yellow bar and another logo if later entries won.
  Load("QUMA", R"([{"domain":"ZUF","domainLogo":"logo-zuf","primaryColor":"#FF0000"},
                   {"domain":"QUMA","domainLogo":"logo-quma","primaryColor":"#00FF00","secondaryColor":"#0000FF"},
                   {"domain":"QUMA","domainLogo":"logo-quma-2","primaryColor":"#FFFF00"}])");
  EXPECT_EQ(surface.sprites["Logo"], "logo-quma");
  EXPECT_EQ(surface.imageColors["Bar"], Color(0, 1, 0));
  EXPECT_EQ(surface.imageColors["Badge"], Color(0, 0, 1));
  EXPECT_EQ(surface.textColors["Title"], Color(0, 0, 1));
}

TEST_F(Branding, ColoursNeverAuthoredAreOpaqueWhiteAndAMissingEntryChangesNothing) {
  // The entry names only its domain, so the colours and the missing logo come from the defaults of
  // DomainProperties.
  Load("JIX", R"([{"domain":"JIX"}])");
  EXPECT_EQ(surface.imageColors["Bar"], Color(1, 1, 1, 1));
  EXPECT_EQ(surface.textColors["Title"], Color(1, 1, 1, 1));
  EXPECT_EQ(surface.sprites["Logo"], "none");
  // Cleared so that the empty maps below can only result from the second load, where ZUF has no
  // entry.
  surface = RecordingSurface();
  BrandingSurface::SetCurrent(&surface);
  Load("ZUF", R"([{"domain":"JIX"}])");
  EXPECT_TRUE(surface.sprites.empty());
  EXPECT_TRUE(surface.imageColors.empty());
}

}  // namespace
}  // namespace explore
