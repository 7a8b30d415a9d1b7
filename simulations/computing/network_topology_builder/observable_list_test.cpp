// The selection's list: Add and Remove tell the listeners; a remove that finds nothing tells no one.
#include "simulations/computing/network_topology_builder/observable_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetworkTopologies {
namespace {

TEST(ObservableList, AddAndRemoveRaiseTheirEventsAndOtherOperationsRaiseNone) {
  ObservableList<std::string> list;
  std::vector<std::string> told;
  explore::Subscription added = list.OnItemAdded.Subscribe([&](const std::string& s) { told.push_back("+" + s); });
  explore::Subscription deleted = list.OnItemDeleted.Subscribe([&](const std::string& s) { told.push_back("-" + s); });
  list.Add("switch");
  list.Add("cable");
  list.Add("switch");
  EXPECT_TRUE(list.Remove("switch"));
  EXPECT_FALSE(list.Remove("printer"));
  EXPECT_EQ(list, (std::vector<std::string>{"cable", "switch"})) << "the first equal item goes";
  list.clear();
  EXPECT_EQ(told, (std::vector<std::string>{"+switch", "+cable", "+switch", "-switch"}));
}

}  // namespace
}  // namespace NetworkTopologies
