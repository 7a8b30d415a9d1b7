#pragma once
// The five topology checks, as plain functions over a snapshot of what the pupil built: the devices, their connector
// points (a device's own point, or a connection point along a bus cable) and the cables between points.
//
// Each check keeps the counts of cables at each point that the network builder has always judged, and also asks
// for the shape itself: a star or tree is one network without a loop, a ring is one loop through every device, a
// mesh joins every pair of devices directly, and a bus runs between the two terminators with every other device on it.
#include <string>
#include <vector>

namespace NetworkTopologies {

enum class Topology { Star = 0, Ring = 1, Mesh = 2, Tree = 3, Bus = 4 };
constexpr int kTopologyCount = 5;

// The two device names the checks look for, lower-cased; no other device's name may contain either.
constexpr const char* kSwitchName = "switch";
constexpr const char* kTerminalName = "terminator";

struct NetworkPoint {
  int device = -1;  // the device the point belongs to (for a bus connection point, the device that drew the bus)
  int bus = -1;     // the cable this point lies on when it is a bus connection point, else -1
};

struct NetworkCable {
  int from = 0, to = 0;  // points: where the cable was drawn from, and where it ends
  bool bus = false;
};

struct Network {
  std::vector<std::string> devices;  // names, lower-cased
  std::vector<NetworkPoint> points;  // the visible ones
  std::vector<NetworkCable> cables;

  int CablesAt(int point) const;
  bool Joined(int pointA, int pointB) const;
};

// One network without a loop: the devices and each bus (one shared link, joined to the devices at its two ends and
// to everything cabled to its connection points) form a single tree. An empty network is not one network.
bool IsOneNetworkWithoutLoop(const Network& n);

bool IsStar(const Network& n);
bool IsRing(const Network& n);
bool IsMesh(const Network& n);
bool IsTree(const Network& n);
bool IsBus(const Network& n);
bool IsTopology(const Network& n, Topology t);

}  // namespace NetworkTopologies
