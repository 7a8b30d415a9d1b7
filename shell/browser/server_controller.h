#pragma once
// Fetches the catalogue API's answer for the browser and keeps the pupil's choices. Lives on the first scene; a new
// visit makes a new one, which fetches again.
//
// A fetch that fails, or whose answer does not parse or lacks `responseData`, hides the loading indicator, keeps
// the data it had and shows the shell's popup. Logged texts never carry an address's query.
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/single_instance.h"
#include "shell/catalog.h"

namespace explore::ExploreByZUF {

class ServerController : public SingleInstance<ServerController> {
 public:
  std::string apiUrl;
  ResponseData data;
  int classIndex = 0;
  int subjectIndex = 0;
  int simulationIndex = 0;

  // While the shell's start-up runs, it calls LoadServerController itself when it ends.
  void OnStart() override;
  // Fetches unless this is a store build. Each call starts a fetch of its own; the last to finish wins.
  void LoadServerController();
  // Applies an answer as the fetch does: true when it was taken.
  bool TakeAnswer(const std::string& text);
  // Leaving the browser with a fetch on its way (a lesson launched meanwhile) takes its loading indicator away too.
  void OnDestroy() override;

 private:
  Routine Fetch();
  int fetching_ = 0;  // fetches started and not yet finished
};

}  // namespace explore::ExploreByZUF
