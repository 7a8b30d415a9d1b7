#pragma once
// Keeps one small game-progress record in the preferences under "GameData": read on the surviving manager's first
// frame, written when the application quits. Changes made during a run live in memory until the quit.
//
// A stored text that cannot be read logs a warning and the new record is kept (the quit then replaces the bad
// text). A quit before the load has run writes nothing, so a stored record is never lost to a new one.
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/scene/single_instance.h"

namespace explore {

namespace Utility {
struct GameData {
  int highestScore = 0;
  int selectedCharacter = 0;
  int selectedEnvironment = 0;
  std::vector<int> purchasedCharacter{0};
  std::vector<int> purchasedEnvironment{0};
  int totalVotes = 0;
};
RECORD(GameData, highestScore, selectedCharacter, selectedEnvironment, purchasedCharacter, purchasedEnvironment,
       totalVotes);
}  // namespace Utility

class PersistentDataManager : public SingleInstance<PersistentDataManager, InstanceRule::kKeepAcrossScenes> {
 public:
  static constexpr const char* kKey = "GameData";

  Utility::GameData gameData;
  std::string gameDataString;  // the text last written

  void LoadGameData();
  void SaveGameData();

  void OnStart() override;
  void OnQuit() override;

 private:
  bool loaded_ = false;
};

}  // namespace explore
