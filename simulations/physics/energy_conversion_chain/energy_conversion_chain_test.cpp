// A pupil's play-through of the energy-conversion chain, through the real shell road and pointer input: chains that
// fit and chains that do not, driven by the pedals, the sun, the tap lever and the gas knob.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "simulations/common/water_stream.h"
#include "simulations/physics/energy_conversion_chain/chain.h"
#include "simulations/physics/energy_conversion_chain/devices.h"
#include "simulations/physics/energy_conversion_chain/packets.h"
#include "tools/play/player.h"

namespace EnergyChain {
namespace {

using explore::Player;

ElectricityManager& Manager(Player& p) { return *p.GetWorld().FindFirst<ElectricityManager>(true); }

// What became of every packet seen: delivered to the output, lost as heat at the converter, or sent astray.
struct Tally {
  std::vector<Ref<Object>> seen, delivered, heat, astray, light;
  bool Has(const std::vector<Ref<Object>>& list, const Ref<Object>& r) const {
    return std::find(list.begin(), list.end(), r) != list.end();
  }
  void Note(std::vector<Ref<Object>>& list, const Ref<Object>& r) {
    if (!Has(list, r)) list.push_back(r);
  }
};

bool IsOutput(ElectricitySource s) {
  return s == ElectricitySource::BeakerWithThermameter || s == ElectricitySource::Bulb ||
         s == ElectricitySource::EnergySaver || s == ElectricitySource::Fan;
}

// Runs `seconds` of frames, noting each packet's fate as it goes.
void Watch(Player& p, Tally& t, float seconds) {
  ElectricityManager& m = Manager(p);
  auto symbol = [&](EnergyType e) { return m.enerygySymbols[static_cast<size_t>(e)]; };
  for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
    p.Frames(1);
    for (EnergyForm* e : p.GetWorld().FindAll<EnergyForm>()) {
      Ref<Object> r(&e->Owner());
      t.Note(t.seen, r);
      auto* sprite = e->Owner().Get<explore::SpriteRenderer>();
      if (IsOutput(e->source) && !e->isAlternativeObject) {
        t.Note(t.delivered, r);
        if (sprite->sprite == symbol(EnergyType::Light)) t.Note(t.light, r);
      }
      if (e->isAlternativeObject && sprite->sprite == symbol(EnergyType::Thermal) && !t.Has(t.astray, r))
        t.Note(t.heat, r);
      if (e->isAlternativeObject && sprite->sprite != symbol(EnergyType::Thermal) && !t.Has(t.heat, r))
        t.Note(t.astray, r);
    }
  }
}

std::string At(Player& p, float x, float y) { return p.TargetAt({x, y, 0}); }

// Turns the tap lever with a finger: pressed near its knob, swung round its pivot to the pointer angles given, so
// the lever's z angle becomes the pointer's angle less 90°.
void TurnLever(Player& p, const std::vector<float>& pointerDegrees) {
  Object* lever = p.GetWorld().Find("Tap lever");
  explore::Vec3 pivot = lever->Position();
  explore::Vec3 up = lever->Up();
  p.Press(At(p, pivot.x + up.x, pivot.y + up.y));
  p.Frames(2);
  for (float d : pointerDegrees) {
    float r = d * 3.14159265f / 180;
    p.Move(At(p, pivot.x + 1.0f * std::cos(r), pivot.y + 1.0f * std::sin(r)));
    p.Frames(2);
  }
  p.Release();
  p.Frames(1);
}

float LeverAngle(Player& p) { return p.GetWorld().Find("Tap lever")->LocalEuler().z; }

TEST(EnergyConversionChain, PedalledGeneratorWarmsTheBeakerAndLosesEveryFourthPacketAsHeat) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Checkpoint("start");
  ElectricityManager& m = Manager(pupil);
  EXPECT_TRUE(m.sun.parentObject->Active()) << "the chain opens as sun, solar panel, beaker";
  EXPECT_TRUE(m.solarPanel.convertorObject->Active());
  EXPECT_TRUE(m.beaker.parentObject->Active());

  pupil.Tap("Cyclist button");
  pupil.Tap("Generator button");
  EXPECT_TRUE(m.turbineWheel.convertorObject->Active());
  EXPECT_FALSE(m.turbine.convertorObject->Active()) << "the rider drives the wheel, not the turbine";
  EXPECT_FALSE(m.solarPanel.convertorObject->Active());
  EXPECT_TRUE(pupil.GetWorld().Find("Cyclist button/Chosen")->Active()) << "the chosen source wears its ring";
  EXPECT_FALSE(pupil.GetWorld().Find("Sun button/Chosen")->Active());

  auto* mercury = pupil.GetWorld().Find("Mercury");
  float cold = mercury->LocalScale().y;
  EXPECT_FLOAT_EQ(cold, 0.15f);

  pupil.Slide("Pedalling", 0.6f);
  Tally t;
  Watch(pupil, t, 9);
  pupil.Checkpoint("pedalling");
  pupil.Slide("Pedalling", 0);
  int passes = kFullStamina - m.cycleAnim.playerStamina;
  ASSERT_GT(passes, 5);
  Watch(pupil, t, 9);  // every packet emitted reaches the end of its way

  // Worked by hand: two rider paths give 2 packets a pass; the wheel loses packets 1, 5, 9 ... as heat.
  int packets = 2 * passes;
  int heat = (packets + 3) / 4;
  EXPECT_EQ(static_cast<int>(t.seen.size()), packets);
  EXPECT_EQ(static_cast<int>(t.heat.size()), heat);
  EXPECT_EQ(static_cast<int>(t.delivered.size()), packets - heat);
  EXPECT_TRUE(t.astray.empty());
  EXPECT_GT(mercury->LocalScale().y, cold + 0.05f) << "the thermometer rose";
  EXPECT_EQ(pupil.GetWorld().Find("Pip 25", true)->Active(), false) << "each pass used a pip";
  EXPECT_TRUE(pupil.GetWorld().Find("Pip 0", true)->Active());
}

TEST(EnergyConversionChain, AConverterThatDoesNotSuitTheSourceDeliversNothing) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Cyclist button");  // the solar panel stays: a rider cannot drive it
  pupil.Wait(0.2f);
  EXPECT_TRUE(Manager(pupil).solarPanel.convertorObject->Active());
  pupil.Slide("Pedalling", 0.9f);
  Tally t;
  Watch(pupil, t, 8);
  pupil.Slide("Pedalling", 0);
  Watch(pupil, t, 8);
  EXPECT_GT(t.seen.size(), 6u);
  EXPECT_EQ(t.delivered.size(), 0u);
  EXPECT_EQ(t.astray.size(), t.seen.size()) << "every packet goes astray, still mechanical";
  EXPECT_FLOAT_EQ(pupil.GetWorld().Find("Mercury")->LocalScale().y, 0.15f) << "the water stays cold";
  pupil.Checkpoint("mismatched");

  // The sun beside the generator wheel: the light falls on a wheel and nothing comes of it either.
  pupil.Tap("Generator button");
  pupil.Tap("Sun button");
  EXPECT_TRUE(Manager(pupil).turbineWheel.convertorObject->Active()) << "choosing the sun keeps the wheel";
  pupil.Slide("Sunlight (rays)", 3);
  Tally sun;
  Watch(pupil, sun, 10);
  EXPECT_GT(sun.seen.size(), 6u);
  EXPECT_EQ(sun.delivered.size(), 0u);
}

bool AnyPacketOf(Player& p, ElectricitySource owner) {
  for (EnergyForm* e : p.GetWorld().FindAll<EnergyForm>())
    if (e->source == owner && !e->isAlternativeObject) return true;
  return false;
}

TEST(EnergyConversionChain, TheBulbLightsWhileEnergyFlowsIntoItAndANewSourceStartsAFreshChain) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Cyclist button");
  pupil.Tap("Generator button");
  pupil.Tap("Bulb button");
  pupil.Slide("Pedalling", 1);
  int frames = 0, turning = 0;
  ElectricityManager& m = Manager(pupil);
  const explore::SpriteRef& electrical = m.enerygySymbols[static_cast<size_t>(EnergyType::Electrical)];
  while (!AnyPacketOf(pupil, ElectricitySource::Bulb) && frames++ < 60 * 30) {
    pupil.Frames(1);
    // On the wheel and along its axle the energy is kinetic; the dynamo, at x = 0.5, makes it electrical.
    for (EnergyForm* e : pupil.GetWorld().FindAll<EnergyForm>()) {
      if (e->source != ElectricitySource::Wheel || e->isAlternativeObject || e->Owner().Position().x > 0.1f) continue;
      ++turning;
      EXPECT_NE(e->Owner().Get<explore::SpriteRenderer>()->sprite, electrical) << "electrical before the dynamo";
    }
  }
  EXPECT_GT(turning, 0);
  ASSERT_TRUE(AnyPacketOf(pupil, ElectricitySource::Bulb)) << "electrical energy reaches the bulb";
  // Every leg takes 0.6 s: the rider's path is a rest and three legs to the wheel, and the wheel's wire goes on from
  // the wheel to the dynamo without a leg back to its centre, four legs to the bulb's lead. With the passes' waits
  // the energy reaches the lead a little over 6 s after the pedalling starts.
  EXPECT_LE(frames, 6.2f * 60) << "the energy reaches the bulb without a wasted leg";
  // Worked by hand: a packet takes three 0.6 s legs from the bulb's lead to its filament, which it leaves a few
  // tenths of a second later. The filament is where the bulb is told of it, whether the packet then leaves as
  // light or as heat; only one in ten leaves as light, and that one reaches the glass after five legs.
  pupil.Wait(2.8f);
  auto* bulb = pupil.GetWorld().Find("Bulb")->Get<OutputManager>();
  EXPECT_TRUE(bulb->isBoiling) << "the bulb starts to glow as the first energy reaches its filament";
  // A filament is white hot within a moment: the glow moves t / 0.5 s of the way each frame, so it is all but full
  // after half a second.
  pupil.Wait(0.6f);
  EXPECT_GT(pupil.GetWorld().Find("Bulb glow")->Get<explore::SpriteRenderer>()->color.a, 0.95f)
      << "the bulb lights as soon as energy reaches its filament";
  pupil.Wait(4.6f);
  pupil.Checkpoint("bulb lit");
  EXPECT_TRUE(AnyPacketOf(pupil, ElectricitySource::Bulb)) << "energy is still flowing in";
  EXPECT_GT(pupil.GetWorld().Find("Bulb glow")->Get<explore::SpriteRenderer>()->color.a, 0.3f);

  pupil.Tap("Tap button");
  pupil.Frames(1);
  EXPECT_FALSE(AnyPacketOf(pupil, ElectricitySource::Bulb)) << "the cyclist's energy leaves with the cyclist";
  EXPECT_FALSE(AnyPacketOf(pupil, ElectricitySource::Wheel));
}

TEST(EnergyConversionChain, TheFilamentBulbLosesMoreAsHeatThanTheEnergySaver) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Slide("Sunlight (rays)", 3);
  struct Share {
    int delivered = 0, light = 0;
    float glow = 0;  // the lamp's glow while the sun shines
  };
  auto run = [&](const char* button) {
    pupil.Tap(button);
    Tally t;
    Watch(pupil, t, 50);
    float glow = pupil.GetWorld()
                     .Find(std::string(button) == "Bulb button" ? "Bulb glow" : "Saver glow")
                     ->Get<explore::SpriteRenderer>()
                     ->color.a;
    pupil.Slide("Sunlight (rays)", 0);
    Watch(pupil, t, 15);  // the last packets walk about 12 s from the sun to the end of their way
    EXPECT_TRUE(pupil.GetWorld().FindAll<EnergyForm>().empty()) << "a sun without rays sends no light";
    pupil.Slide("Sunlight (rays)", 3);
    // Worked by hand: the panel loses one packet in three, starting with the first of its count.
    int reached = static_cast<int>(t.delivered.size() + t.heat.size());
    EXPECT_EQ(static_cast<int>(t.seen.size()), reached);
    EXPECT_GE(static_cast<int>(t.heat.size()), reached / 3);
    EXPECT_LE(static_cast<int>(t.heat.size()), reached / 3 + 1);
    return Share{static_cast<int>(t.delivered.size()), static_cast<int>(t.light.size()), glow};
  };
  Share bulb = run("Bulb button");
  pupil.Checkpoint("bulb");
  EXPECT_GT(bulb.glow, 0.9f) << "the bulb is lit while energy flows into it";
  Share saver = run("Energy saver button");
  ASSERT_GT(bulb.delivered, 30);
  ASSERT_GT(saver.delivered, 30);
  float bulbHeat = 1 - static_cast<float>(bulb.light) / bulb.delivered;
  float saverHeat = 1 - static_cast<float>(saver.light) / saver.delivered;
  EXPECT_GT(bulbHeat, saverHeat);
  EXPECT_GT(bulbHeat, 0.75f) << "a filament bulb turns most of its energy into heat";
  EXPECT_GT(saver.light, 0);
}

TEST(EnergyConversionChain, AStrongStreamFromTheTapStillDeliversEnergy) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Tap button");
  pupil.Tap("Generator button");
  pupil.Tap("Fan button");
  ElectricityManager& m = Manager(pupil);
  EXPECT_TRUE(pupil.GetWorld().Find("With tap")->Active()) << "the tap turns the water turbine";
  // The finger starts at the lever's top (90°) and swings it clockwise until it is 67.5° open: tapSpeed 1.
  TurnLever(pupil, {80, 60, 40, 30, 22.5f});
  auto* lever = pupil.GetWorld().Find("Tap lever")->Get<OutputManager>();
  EXPECT_NEAR(LeverAngle(pupil), 292.5f, 0.5f);
  EXPECT_FLOAT_EQ(lever->tapSpeed, 1);
  EXPECT_TRUE(pupil.GetWorld().Find("Tap water")->Get<explore::WaterStream>()->Flowing());
  float wheel = pupil.GetWorld().Find("Water wheel")->LocalEuler().z;
  Tally t;
  Watch(pupil, t, 14);  // long enough for the first packets to reach the fan's blades
  pupil.Checkpoint("tap");
  EXPECT_NE(pupil.GetWorld().Find("Water wheel")->LocalEuler().z, wheel) << "the turbine turns";
  EXPECT_GT(t.seen.size(), 10u) << "with the pass delay at 0.1 s the tap keeps sending packets";
  EXPECT_GT(t.delivered.size(), 3u);
  float blades = pupil.GetWorld().Find("Fan blades")->LocalEuler().z;
  pupil.Wait(0.5f);
  EXPECT_NE(pupil.GetWorld().Find("Fan blades")->LocalEuler().z, blades) << "the fan spins";
  EXPECT_GT(pupil.GetWorld().Find("Fan")->Get<OutputManager>()->fanRotateTime, 0);
  (void)m;
}

TEST(EnergyConversionChain, TurningTheLeverPastShutLeavesTheTapShut) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Tap button");
  auto* lever = pupil.GetWorld().Find("Tap lever")->Get<OutputManager>();
  auto* water = pupil.GetWorld().Find("Tap water")->Get<explore::WaterStream>();
  TurnLever(pupil, {80, 70, 60});  // 30° open: tapSpeed 2
  EXPECT_FLOAT_EQ(lever->tapSpeed, 2);
  // Back anticlockwise through shut and a little past it, as a hurried finger does.
  TurnLever(pupil, {85, 95, 105});
  float a = LeverAngle(pupil);
  EXPECT_TRUE(std::fabs(a - 360) < 0.5f || std::fabs(a) < 0.5f) << "kept at shut, not thrown open: " << a;
  EXPECT_FLOAT_EQ(lever->tapSpeed, 0);
  EXPECT_FALSE(water->Flowing());
  // Far round the other way (past fully open) it stops at fully open.
  TurnLever(pupil, {60, 20, -20, -60});
  EXPECT_NEAR(LeverAngle(pupil), 270, 0.5f);
  EXPECT_FLOAT_EQ(lever->tapSpeed, 1.4f);
}

TEST(EnergyConversionChain, TheGasKnobLightsTheFlameAndStaysOnItsTrack) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Kettle button");
  pupil.Tap("Generator button");
  EXPECT_TRUE(pupil.GetWorld().Find("With kettle")->Active());
  EXPECT_FALSE(pupil.GetWorld().Find("Flame", true)->Active()) << "the gas starts off";
  Object* knob = pupil.GetWorld().Find("Gas knob");
  EXPECT_FLOAT_EQ(knob->Position().y, kKettleRestY);
  explore::Vec3 k = knob->Position();
  pupil.Drag(At(pupil, k.x, k.y), At(pupil, k.x, 3.0f));  // far above the track
  EXPECT_FLOAT_EQ(knob->Position().y, kKettleTopY);
  Tally t;
  Watch(pupil, t, 14);
  EXPECT_TRUE(pupil.GetWorld().Find("Flame", true)->Active());
  EXPECT_TRUE(pupil.GetWorld().Find("Steam", true)->Active());
  EXPECT_GT(t.delivered.size(), 2u);
  pupil.Checkpoint("kettle");
  pupil.Drag(At(pupil, k.x, kKettleTopY), At(pupil, k.x, -4.0f));
  EXPECT_FLOAT_EQ(knob->Position().y, kKettleRestY);
}

TEST(EnergyConversionChain, ATiredRiderStopsUntilRefilledAndPauseFreezesTheLab) {
  Player pupil("EnergyConversionChain");
  pupil.Wait(1.5f);
  pupil.Tap("Cyclist button");
  pupil.Tap("Generator button");
  pupil.Slide("Pedalling", 1);
  ElectricityManager& m = Manager(pupil);
  pupil.RunUntil([&] { return pupil.GetWorld().Find("Refill") != nullptr; }, 40);
  ASSERT_TRUE(pupil.GetWorld().Find("Refill")) << "the refill button shows when the rider is out of breath";
  EXPECT_LT(m.cycleAnim.playerStamina, 0);
  pupil.Checkpoint("tired");
  pupil.Tap("Refill");
  EXPECT_EQ(m.cycleAnim.playerStamina, kFullStamina);
  EXPECT_FALSE(pupil.GetWorld().Find("Refill")) << "and hides itself once used";
  EXPECT_TRUE(pupil.GetWorld().Find("Pip 25"));

  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 0);
  pupil.Tap("Slow motion");
  EXPECT_FLOAT_EQ(explore::Time::Scale(), ElectricityManager::kSlowMotion);
  pupil.Tap("Pause");
  EXPECT_EQ(explore::Time::Scale(), 1);
  pupil.Tap("Energy symbols");
  EXPECT_FALSE(pupil.GetWorld().Find("Legend"));
  EXPECT_FALSE(pupil.GetWorld().Find("Pip 0"));
}

TEST(EnergyConversionChain, ThePanelsWireLeavesThePanelWhereItsPacketsDo) {
  Player pupil("EnergyConversionChain");
  auto& wire = pupil.GetWorld().Find("Solar panel/Wire", true)->Get<explore::LineRenderer>()->points;
  auto& path = pupil.GetWorld().Find("Solar wire path", true)->Children();
  ASSERT_FALSE(wire.empty());
  ASSERT_GE(path.size(), 2u);
  // The panel's picture is 3 × 2.88 about its middle; its stand's foot stands 1.1 below that middle, and the tilted
  // face's lower edge is above the foot. A wire starting lower hangs in the air under the stand.
  auto* panel = pupil.GetWorld().Find("Solar panel", true);
  float foot = panel->Position().y - 1.1f;
  EXPECT_GT(wire.front().y, foot + 0.3f) << "the wire starts on the panel, not under its stand";
  EXPECT_LT(std::fabs(wire.front().x - panel->Position().x), 1.5f);
  EXPECT_NEAR(wire.front().x, path[1]->Position().x, 1e-4f) << "the packets leave the panel along the drawn wire";
  EXPECT_NEAR(wire.front().y, path[1]->Position().y, 1e-4f);
}

}  // namespace
}  // namespace EnergyChain
