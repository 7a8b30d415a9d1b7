/*
 * Judges a snapshot of devices, points and cables against the five topologies, without touching
 * the scene. Star, ring and tree first test counts and then reduce the snapshot to a graph, where
 * connection and loops are decided; mesh and bus look at the cables and their points directly. A
 * point may have no device, but cable ends must be valid positions in the point list, since they
 * are used as indices unchecked.
 */
#include "simulations/computing/network_topology_builder/topology_rules.h"

#include <numeric>
#include <string_view>

#include "engine/core/log.h"

namespace NetworkTopologies {

using explore::Log::Error;
using explore::Log::Info;

namespace {

bool Contains(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

// With exactly set, "switch 2" is not a switch; without it, it is. The star check asks for the
// exact name, the tree and bus checks for a name containing the word. A device of -1 matches
// nothing.
bool DeviceNamed(const Network& n, int device, std::string_view word, bool exactly) {
  if (device < 0 || device >= static_cast<int>(n.devices.size())) return false;
  return exactly ? n.devices[device] == word : Contains(n.devices[device], word);
}

int CountDevices(const Network& n, std::string_view word) {
  int count = 0;
  for (auto& name : n.devices) count += Contains(name, word);
  return count;
}

int CountCables(const Network& n, bool bus) {
  int count = 0;
  for (auto& c : n.cables) count += c.bus == bus;
  return count;
}

// The shape beneath the checks: the devices are nodes 0..d-1 and each bus cable k is node d + k. A point stands for
// its device, or for its bus when it is a bus connection point. An ordinary cable joins the nodes of its two points;
// a bus cable joins its bus node to the nodes at its two ends.
struct Shape {
  int nodes = 0;
  std::vector<std::pair<int, int>> links;
};

Shape ShapeOf(const Network& n) {
  Shape s;
  int devices = static_cast<int>(n.devices.size());
  std::vector<int> busNode(n.cables.size(), -1);
  s.nodes = devices;
  // Every bus gets its node before any link is made, because a cable may end on a bus that comes
  // later in the list. With 3 devices and the cables ordinary, bus, the bus becomes node 3 and
  // there are 4 nodes.
  for (size_t k = 0; k < n.cables.size(); ++k)
    if (n.cables[k].bus) busNode[k] = s.nodes++;
  auto nodeOf = [&](int point) {
    const NetworkPoint& p = n.points[point];
    // The bus is tested before the device because a bus connection point carries both. Taking the
    // device first would turn a cable to the bus into a cable to the device that drew it.
    if (p.bus >= 0 && p.bus < static_cast<int>(busNode.size()) && busNode[p.bus] >= 0) return busNode[p.bus];
    return p.device;
  };
  for (size_t k = 0; k < n.cables.size(); ++k) {
    const NetworkCable& c = n.cables[k];
    int a = nodeOf(c.from), b = nodeOf(c.to);
    if (c.bus) {
      // A bus adds one node and two links, so two terminators on a bus make 3 nodes and 2 links,
      // which is still a tree.
      s.links.push_back({busNode[k], a});
      s.links.push_back({busNode[k], b});
    } else {
      s.links.push_back({a, b});
    }
  }
  return s;
}

// Climbs to the root that stands for x's group, pointing visited nodes at their grandparents on
// the way so that later climbs are shorter.
int Find(std::vector<int>& parent, int x) {
  while (parent[x] != x) x = parent[x] = parent[parent[x]];
  return x;
}

// Whether every node is reached from every other; a link to a point without a device joins nothing.
bool Connected(const Shape& s) {
  if (s.nodes == 0) return false;
  std::vector<int> parent(s.nodes);
  std::iota(parent.begin(), parent.end(), 0);
  int parts = s.nodes;
  for (auto [a, b] : s.links) {
    if (a < 0 || b < 0) continue;
    int ra = Find(parent, a), rb = Find(parent, b);
    // Only a link between two separate groups lowers the number of parts; a link that closes a
    // loop or repeats another changes nothing. Four nodes need three merging links to come down to
    // 1.
    if (ra != rb) parent[ra] = rb, --parts;
  }
  return parts == 1;
}

// A link from a node to itself adds 2 to that node. An end of -1 is skipped, but the other end
// still counts.
std::vector<int> Degrees(const Shape& s) {
  std::vector<int> degree(s.nodes, 0);
  for (auto [a, b] : s.links) {
    if (a >= 0) ++degree[a];
    if (b >= 0) ++degree[b];
  }
  return degree;
}

}  // namespace

// Bus cables count like ordinary ones, and a cable with both ends on this point counts twice.
int Network::CablesAt(int point) const {
  int count = 0;
  for (auto& c : cables) count += (c.from == point) + (c.to == point);
  return count;
}

// The direction in which the cable was drawn does not matter.
bool Network::Joined(int a, int b) const {
  for (auto& c : cables)
    if ((c.from == a && c.to == b) || (c.from == b && c.to == a)) return true;
  return false;
}

// Being connected is not enough: two devices joined by two cables are connected, but have 2 links
// where a tree of 2 nodes has 1.
bool IsOneNetworkWithoutLoop(const Network& n) {
  Shape s = ShapeOf(n);
  // A connected network is a tree exactly when it has one link fewer than it has nodes.
  return Connected(s) && static_cast<int>(s.links.size()) == s.nodes - 1;
}

bool IsStar(const Network& n) {
  int count = static_cast<int>(n.points.size());
  std::vector<bool> hub(count, false);
  bool anyHub = false;
  for (int p = 0; p < count; ++p) {
    int cables = n.CablesAt(p);
    // A hub is a point with at least two cables on a device named exactly "switch". A switch with
    // a single cable is treated as an ordinary end point.
    hub[p] = cables > 1 && DeviceNamed(n, n.points[p].device, kSwitchName, true);
    anyHub = anyHub || hub[p];
    // Any point that is not a hub needs exactly one cable, so a device left without a cable fails
    // here.
    if (!hub[p] && cables != 1) return false;
  }
  if (!anyHub) return false;
  // This needs a second pass, since a point may be cabled to a hub that comes later in the list.
  // Hubs are skipped here; whether they are linked to each other is left to the shape test at the
  // end.
  for (int p = 0; p < count; ++p) {
    if (hub[p]) continue;
    bool onHub = false;
    for (int q = 0; q < count && !onHub; ++q) onHub = hub[q] && n.Joined(p, q);
    if (!onHub) return false;
  }
  // Two stars not linked, or a ring or mesh of switches, pass the counts above but are not one star network.
  return IsOneNetworkWithoutLoop(n);
}

bool IsRing(const Network& n) {
  if (n.devices.size() != n.cables.size()) return false;
  for (int p = 0; p < static_cast<int>(n.points.size()); ++p) {
    int cables = n.CablesAt(p);
    // Leaves 0 or 2 cables at a point. A device with no cable at all gets past this and is caught
    // by the degree test below.
    if (cables == 1 || cables >= 3) return false;
  }
  // Two devices joined by two cables would otherwise pass: equal counts, two links at each node,
  // and connected.
  if (n.devices.size() < 3) return false;
  // One loop through every device: the shape is connected and every node in it has exactly two links.
  Shape s = ShapeOf(n);
  for (int degree : Degrees(s))
    if (degree != 2) return false;
  // Degrees alone would accept two separate triangles, where all 6 nodes have two links but there
  // are 2 parts.
  return Connected(s);
}

bool IsMesh(const Network& n) {
  int devices = static_cast<int>(n.devices.size());
  // The number of pairs: 4 devices need 4 * 3 / 2 = 6 cables.
  if (static_cast<int>(n.cables.size()) != devices * (devices - 1) / 2) return false;
  // With 0 or 1 device the formula gives 0 cables, so an empty area would pass without this.
  if (devices < 2) return false;
  // Every pair of devices joined directly, by an ordinary cable between their own points.
  std::vector<std::vector<bool>> joined(devices, std::vector<bool>(devices, false));
  // There are exactly as many cables as pairs, so a bus, a repeated cable or one from a device to
  // itself uses up a cable and leaves some pair unjoined.
  for (auto& c : n.cables) {
    if (c.bus) continue;
    const NetworkPoint& a = n.points[c.from];
    const NetworkPoint& b = n.points[c.to];
    if (a.bus >= 0 || b.bus >= 0 || a.device < 0 || b.device < 0 || a.device == b.device) continue;
    joined[a.device][b.device] = joined[b.device][a.device] = true;
  }
  for (int a = 0; a < devices; ++a)
    for (int b = a + 1; b < devices; ++b)
      if (!joined[a][b]) return false;
  return true;
}

// The stages run from simple counts to single points to the whole shape, and the first failure is
// logged and ends the check. Device names match when they contain the word.
bool IsTree(const Network& n) {
  Info("Starting Tree Topology Validation...");
  int terminators = CountDevices(n, kTerminalName);
  if (terminators != 2) {
    Error("Tree topology invalid: There should be exactly 2 terminator devices. Found: " + std::to_string(terminators));
    return false;
  }
  Info("Tree topology check passed: Found exactly 2 terminator devices.");
  int buses = CountCables(n, true);
  if (buses != 1) {
    Error("Tree topology invalid: There should be exactly one BusAttachedLine component. Found: " +
          std::to_string(buses));
    return false;
  }
  Info("Tree topology check passed: Found exactly one BusAttachedLine component.");
  int switches = CountDevices(n, kSwitchName);
  if (switches == 0) {
    Error("Tree topology invalid: There should be at least one switch device.");
    return false;
  }
  Info("Tree topology check passed: Found " + std::to_string(switches) + " switch devices.");
  int ordinary = CountCables(n, false);
  if (ordinary == 0) {
    Error("Tree topology invalid: There should be at least one regular AttachedLine component.");
    return false;
  }
  Info("Tree topology check passed: Found " + std::to_string(ordinary) + " regular attached lines.");
  Info("Found " + std::to_string(n.points.size()) + " DeviceConnector components in the scene.");
  for (int p = 0; p < static_cast<int>(n.points.size()); ++p) {
    int c = n.CablesAt(p);
    int d = n.points[p].device;
    std::string name = "point " + std::to_string(p);
    if (c <= 1) {
      // Within this branch c is 0 or 1, so this concerns points without a cable: they are accepted
      // only on a terminator or a switch. A bus connection point goes by the device that drew the
      // bus, so an unused one passes on a bus drawn from a terminator.
      if (c != 1 && !DeviceNamed(n, d, kTerminalName, false) && !DeviceNamed(n, d, kSwitchName, false)) {
        Error("Tree topology invalid: DeviceConnector " + name + " has invalid attachCount of " + std::to_string(c) +
              ". Each connector must have exactly 1 connection.");
        return false;
      }
    } else if (!DeviceNamed(n, d, kSwitchName, false)) {
      Error("Tree topology invalid: DeviceConnector " + name + " has attachCount of " + std::to_string(c) +
            ", but its parent is not a switch.");
      return false;
    }
  }
  Info("Tree topology check passed: All DeviceConnector components have valid attach counts.");
  // The counts above accept a separate switch with its own computers beside a complete bus; only
  // the shape shows that it is not joined.
  if (!IsOneNetworkWithoutLoop(n)) {
    Error("Tree topology invalid: the devices and the bus are not one network without a loop.");
    return false;
  }
  Info("Tree topology is valid.");
  return true;
}

bool IsBus(const Network& n) {
  if (CountDevices(n, kTerminalName) != 2) {
    Info("Bus topology invalid: There should be exactly 2 terminators.");
    return false;
  }
  if (CountCables(n, true) != 1) {
    Info("Bus topology invalid: There should be exactly one BusAttachedLine component.");
    return false;
  }
  if (CountCables(n, false) == 0) {
    Info("Bus topology invalid: There should be at least one regular AttachedLine component.");
    return false;
  }
  // Exactly one bus cable is left at this stage, so the search below always finds it and the index
  // is valid.
  int bus = -1;
  for (int k = 0; k < static_cast<int>(n.cables.size()); ++k)
    if (n.cables[k].bus) bus = k;
  for (auto& c : n.cables) {
    if (c.bus) continue;
    // One end of each ordinary cable must lie on the bus, so a computer cabled to a printer fails
    // even if the computer is on the bus itself.
    if (n.points[c.from].bus != bus && n.points[c.to].bus != bus) {
      Info("Bus topology invalid: Line not attached to the correct bus component.");
      return false;
    }
  }
  const NetworkCable& line = n.cables[bus];
  // A connection point also carries a device index, so the far end is tested for lying on a bus
  // before its device is accepted as a terminator. The two ends must also be different devices.
  int a = n.points[line.from].device, b = n.points[line.to].device;
  if (n.points[line.to].bus >= 0 || a == b || !DeviceNamed(n, a, kTerminalName, false) ||
      !DeviceNamed(n, b, kTerminalName, false)) {
    Info("Bus topology invalid: the bus does not run from one terminator to the other.");
    return false;
  }
  for (int d = 0; d < static_cast<int>(n.devices.size()); ++d) {
    // The terminators are on the bus through its own two ends and need no further cable.
    if (d == a || d == b) continue;
    bool onBus = false;
    for (auto& c : n.cables) {
      if (c.bus) continue;
      const NetworkPoint& from = n.points[c.from];
      const NetworkPoint& to = n.points[c.to];
      // The end away from the bus must be the device's own point: a connection point would name
      // the device that drew the bus instead.
      onBus = onBus || (from.bus == bus && to.bus < 0 && to.device == d) ||
              (to.bus == bus && from.bus < 0 && from.device == d);
    }
    if (!onBus) {
      Info("Bus topology invalid: a device has no cable to the bus.");
      return false;
    }
  }
  Info("Bus topology is valid.");
  return true;
}

bool IsTopology(const Network& n, Topology t) {
  switch (t) {
    case Topology::Star:
      return IsStar(n);
    case Topology::Ring:
      return IsRing(n);
    case Topology::Mesh:
      return IsMesh(n);
    case Topology::Tree:
      return IsTree(n);
    case Topology::Bus:
      return IsBus(n);
  }
  // Reached when a cast produced a value outside the five names; such a value matches no network.
  return false;
}

}  // namespace NetworkTopologies
