// The topology checks over small networks, each judged by all five checks at once.
#include "simulations/computing/network_topology_builder/topology_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace NetworkTopologies {
namespace {

// Builds a network the way the pupil does: devices with their own points, cables between points, and bus cables
// with connection points along them.
struct Build {
  Network n;
  // Returns the position of the new point, not of the device. The two differ once a bus point
  // exists: after two terminators and one bus point, the next device is device 2 but point 3.
  int Device(const std::string& name) {
    n.devices.push_back(name);
    n.points.push_back({static_cast<int>(n.devices.size()) - 1, -1});
    return static_cast<int>(n.points.size()) - 1;
  }
  void Cable(int from, int to) { n.cables.push_back({from, to, false}); }
  // Returns the position in the cable list, which is what BusPoint takes and what
  // NetworkPoint::bus holds.
  int Bus(int from, int to) {
    n.cables.push_back({from, to, true});
    return static_cast<int>(n.cables.size()) - 1;
  }
  // A visible connection point on a bus; it belongs to the device the bus was drawn from.
  int BusPoint(int bus) {
    n.points.push_back({n.points[n.cables[bus].from].device, bus});
    return static_cast<int>(n.points.size()) - 1;
  }
  // A switch with `computers` computers cabled to it; returns the switch's point.
  int Star(int computers) {
    // The switch is made first so that its point is known when the computers are cabled to it.
    // Star(3) gives a hub with 3 cables and three points with 1 each.
    int hub = Device("switch");
    for (int i = 0; i < computers; ++i) Cable(Device("computer"), hub);
    return hub;
  }
  // `count` devices of one name, each cabled to the next and the last to the first.
  void Ring(int count, const std::string& name = "computer") {
    // Ring(3) cables 0-1, 1-2 and 2-0, so a ring has as many cables as devices.
    int first = Device(name), last = first;
    for (int i = 1; i < count; ++i) {
      int next = Device(name);
      Cable(last, next);
      last = next;
    }
    Cable(last, first);
  }
  void Mesh(int count, const std::string& name) {
    std::vector<int> p;
    for (int i = 0; i < count; ++i) p.push_back(Device(name));
    for (int a = 0; a < count; ++a)
      for (int b = a + 1; b < count; ++b) Cable(p[a], p[b]);
  }
  // Two terminators joined by a bus; returns the bus cable.
  int Backbone() { return Bus(Device("terminator"), Device("terminator")); }
};

// One network and the verdict expected from each check. The order of passes must follow the values
// of the Topology enum, because the test uses one counter for both.
struct Case {
  const char* name;
  std::function<void(Build&)> make;
  std::array<bool, kTopologyCount> passes;  // star, ring, mesh, tree, bus
};

const Case kCases[] = {
    {"a switch with three computers", [](Build& b) { b.Star(3); }, {true, false, false, false, false}},
    {"two switches linked, each with its own computers",
     [](Build& b) { b.Cable(b.Star(2), b.Star(2)); },
     {true, false, false, false, false}},
    {"two stars not linked", [](Build& b) { b.Star(2), b.Star(2); }, {false, false, false, false, false}},
    {"a star whose centre is a computer",
     [](Build& b) {
       // The shape is a proper star, but a point with several cables counts as a hub only on a
       // switch.
       int hub = b.Device("computer");
       for (int i = 0; i < 3; ++i) b.Cable(b.Device("laptop"), hub);
     },
     {false, false, false, false, false}},
    {"three linked switches in a loop, each with a computer",
     [](Build& b) {
       int s1 = b.Star(1), s2 = b.Star(1), s3 = b.Star(1);
       // Each switch has 3 cables and each computer 1, so the star's point counts pass; 6 nodes
       // with 6 links give the loop away. The ring check also meets equal counts here, 6 devices
       // and 6 cables, and stops at a point with one cable.
       b.Cable(s1, s2), b.Cable(s2, s3), b.Cable(s3, s1);
     },
     {false, false, false, false, false}},
    {"a ring of switches only", [](Build& b) { b.Ring(4, "switch"); }, {false, true, false, false, false}},
    {"a mesh of four switches only", [](Build& b) { b.Mesh(4, "switch"); }, {false, false, true, false, false}},
    {"a computer left without a cable beside a star",
     [](Build& b) { b.Star(2), b.Device("printer"); },
     {false, false, false, false, false}},
    {"an empty area", [](Build&) {}, {false, false, false, false, false}},
    {"a lone device", [](Build& b) { b.Device("server"); }, {false, false, false, false, false}},
    {"two devices on one cable",
     [](Build& b) { b.Cable(b.Device("computer"), b.Device("server")); },
     {false, false, true, false, false}},
    {"a ring of four computers", [](Build& b) { b.Ring(4); }, {false, true, false, false, false}},
    {"a triangle is both a ring and a mesh", [](Build& b) { b.Ring(3); }, {false, true, true, false, false}},
    {"two separate rings", [](Build& b) { b.Ring(3), b.Ring(3); }, {false, false, false, false, false}},
    {"a mesh of four computers", [](Build& b) { b.Mesh(4, "computer"); }, {false, false, true, false, false}},
    {"three devices and three cables, one of them a bus",
     [](Build& b) {
       // Three devices and three cables satisfy the opening counts of both ring and mesh. The ring
       // then fails at the second terminator, which has one cable, and the mesh because only the
       // first terminator and the computer are joined by a cable between their own points.
       int t1 = b.Device("terminator"), t2 = b.Device("terminator"), c = b.Device("computer");
       int bus = b.Bus(t1, t2);
       b.Cable(c, b.BusPoint(bus));
       b.Cable(t1, c);
     },
     {false, false, false, false, false}},
    {"four computers on a bus between the terminators",
     [](Build& b) {
       int bus = b.Backbone();
       // Each device gets a connection point of its own. C++ does not fix which argument is
       // evaluated first, so point numbers may vary, but each call returns its own index and the
       // network is the same.
       for (int i = 0; i < 4; ++i) b.Cable(b.Device(i % 2 ? "laptop" : "computer"), b.BusPoint(bus));
     },
     {false, false, false, false, true}},
    {"a bus with a printer that has no cable",
     [](Build& b) {
       // Terminators, bus and ordinary cable all pass; only the search for a cable from each
       // device finds the printer.
       int bus = b.Backbone();
       b.Cable(b.Device("computer"), b.BusPoint(bus));
       b.Device("printer");
     },
     {false, false, false, false, false}},
    {"a bus that runs from a terminator to a computer",
     [](Build& b) {
       // The second terminator exists but is on no cable, so the count of two passes and the test
       // of the bus's ends has to fail it.
       int t1 = b.Device("terminator");
       b.Device("terminator");
       int bus = b.Bus(t1, b.Device("computer"));
       b.Cable(b.Device("laptop"), b.BusPoint(bus));
     },
     {false, false, false, false, false}},
    {"a bus with a cable that does not reach it",
     [](Build& b) {
       int bus = b.Backbone();
       int c = b.Device("computer");
       b.Cable(c, b.BusPoint(bus));
       // The computer is on the bus, but this cable has neither end there, which the bus check
       // does not allow.
       b.Cable(b.Device("printer"), c);
     },
     {false, false, false, false, false}},
    {"two switches on a bus, each with its own devices",
     [](Build& b) {
       int bus = b.Backbone();
       // A tree: 7 devices and the bus make 8 nodes, with 2 links from the bus, 3 inside the stars
       // and 2 to the connection points, 7 in all. It is no bus, since the computers' cables do
       // not reach the bus line.
       b.Cable(b.Star(2), b.BusPoint(bus));
       b.Cable(b.Star(1), b.BusPoint(bus));
     },
     {false, false, false, true, false}},
    {"a switch with devices that is not joined to the bus",
     [](Build& b) {
       int bus = b.Backbone();
       b.Cable(b.Star(2), b.BusPoint(bus));
       // The second star passes the tree's counts and point tests, so this case depends on the
       // shape: 9 nodes but only 7 links.
       b.Star(2);
     },
     {false, false, false, false, false}},
    {"two switches on a bus and also cabled to each other",
     [](Build& b) {
       int bus = b.Backbone();
       int s1 = b.Star(1), s2 = b.Star(1);
       b.Cable(s1, b.BusPoint(bus));
       b.Cable(s2, b.BusPoint(bus));
       // Closes a loop through the bus: 7 nodes and 7 links, where a tree would have 6. Each point
       // still has a permitted number of cables.
       b.Cable(s1, s2);
     },
     {false, false, false, false, false}},
    {"a tree without its bus",
     [](Build& b) {
       b.Cable(b.Star(2), b.Star(2));
       // One terminator and no bus stop the tree check, and the terminator's point without a cable
       // stops the star check, though the two linked switches alone would pass it.
       b.Device("terminator");
     },
     {false, false, false, false, false}},
};

class TopologyChecks : public ::testing::TestWithParam<Case> {};

TEST_P(TopologyChecks, JudgeTheNetworkAsExpected) {
  Build b;
  GetParam().make(b);
  const char* names[] = {"star", "ring", "mesh", "tree", "bus"};
  // All five checks run on each network, so a check that accepts too much is found as well as one
  // that rejects the right network.
  for (int t = 0; t < kTopologyCount; ++t)
    EXPECT_EQ(IsTopology(b.n, static_cast<Topology>(t)), GetParam().passes[t]) << names[t];
}

INSTANTIATE_TEST_SUITE_P(Networks, TopologyChecks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // GoogleTest does not accept spaces or commas in a parameter name, so
                           // they become underscores. Case names must still differ after that,
                           // since test names have to be unique.
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace NetworkTopologies
