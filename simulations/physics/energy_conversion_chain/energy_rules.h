#pragma once
// The rules of the energy-conversion chain as plain functions: how fast each source sends energy packets, how fast
// the converters spin, how the tap handle sets the flow, and which packets a converter loses as heat.
namespace EnergyChain {

// The form of energy a packet carries; it picks the packet's symbol.
enum class EnergyType { Light, Electrical, Mechanical, Thermal, Chemical, Diffuse };

// The stage that owns a packet: 0-3 the sources, 4-6 the converters, 7-10 the outputs.
enum class ElectricitySource {
  Cycle,
  Tap,
  Sun,
  Kattle,
  Wheel,
  Turbine,
  SolarPanel,
  BeakerWithThermameter,
  Bulb,
  EnergySaver,
  Fan,
  None
};

constexpr int kFullStamina = 26;     // stamina pips of a rested rider
constexpr float kLegSeconds = 0.6f;  // a packet's time from one waypoint to the next
constexpr float kKettleOff = 1.5f;   // a kettle handle this far below the axis (or more) turns the flame off
constexpr float kKettleDelayBase = 0.66f;
constexpr float kKettleRestY = -1.574f;   // the handle's rest height: flame off
constexpr float kKettleTopY = -0.7f;      // its highest: the fastest boil
constexpr float kTapClosedDegrees = 360;  // the handle's z angle, shut; it opens clockwise to 270
constexpr float kTapOpenDegrees = 270;
constexpr float kMinTapPassDelay = 0.1f;  // a running tap never waits less than this between passes
constexpr float kHeatingSeconds = 8;
constexpr float kHeatingRate = 0.006f;  // the output's approach per frame at the end of the heating time

// Seconds per pedalling frame for the cycle slider value v: faster pedalling shows frames more quickly.
float CycleFrameSeconds(float v);

// One pass of the cycle: its delay and whether it emits, and the rider's stamina after it.
struct CyclePass {
  float delay;
  bool on;
  int stamina;
  bool exhausted;  // the pass found the rider out of breath: show the refill button
};
CyclePass NextCyclePass(float slider, int stamina);

// One pass of the kettle for the handle's height y: steam shows while on; packets flow only when delay > 0.
struct KettlePass {
  float delay;
  bool on;
};
KettlePass NextKettlePass(float handleY);

// One pass of the tap for its flow value: while the tap runs the delay is tapSpeed - 1, but never below
// kMinTapPassDelay, so a strong stream keeps delivering; a shut tap keeps the previous delay.
struct TapPass {
  float delay;
  bool on;
};
TapPass NextTapPass(float tapSpeed, float previousDelay);

// The tap's flow for the handle's opening a = 360 - z angle, in degrees. `changed` is false where the flow keeps
// its value (on a band edge, shut, or past the end); the drop size is then 0.
struct TapFlow {
  float tapSpeed;
  float dropSize;
  bool changed;
};
TapFlow TapFlowFor(float opening);

// The handle's z angle kept on its travel, from 270 (fully open) to 360 (shut): a reading between 0 and 270 goes to
// the nearer end, so turning just past shut leaves the tap shut instead of throwing it fully open.
float ClampTapAngle(float degrees);

// Degrees a second that each spinning converter turns at.
float WheelDegreesPerSecond(float cycleSlider);
float KettleTurbineDegreesPerSecond(float handleY);  // 0 when the flame is off
float TapTurbineDegreesPerSecond(float tapSpeed);    // 0 when the tap is shut

// A converter that loses one packet in every `cycleLength` as heat, starting with the first.
struct HeatRelease {
  bool heat;  // this packet becomes heat
  int next;   // the counter for the next packet
};
HeatRelease NextHeatRelease(int counter, int cycleLength);

// The share of the way an output warms, glows or cools in one frame, t seconds into its 8-second change.
float HeatingStep(float t);

// A lamp's filament is hot within a moment of the current reaching it, and dark as soon as it stops: its glow moves
// this share of the way in one frame, t seconds into the change, all the way from kLampSeconds on.
constexpr float kLampSeconds = 0.5f;
float LampStep(float t);

}  // namespace EnergyChain
