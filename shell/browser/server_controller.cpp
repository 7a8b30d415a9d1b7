/*
 * Runs the catalogue request as a routine and hands the reply to TakeAnswer, which parses it,
 * stores it and shows the class panel. The loading indicator goes up as Fetch begins and comes
 * down on success, on failure, or in OnDestroy if the component goes first. Network texts are
 * redacted before they reach the log or the popup.
 */
#include "shell/browser/server_controller.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/redact.h"
#include "engine/scene/schema.h"
#include "shell/browser/catalogue_rules.h"
#include "shell/browser/panels.h"
#include "shell/browser/ui_handler.h"
#include "shell/shell_services.h"

namespace explore::ExploreByZUF {

COMPONENT(ServerController, FIELDS(apiUrl, classIndex, subjectIndex, simulationIndex));

void ServerController::OnStart() {
  if (!Services().isFirstTime) LoadServerController();
}

void ServerController::LoadServerController() {
  if (!FetchesCatalogue(Services().buildFor)) return;
  StartRoutine(Fetch());
}

bool ServerController::TakeAnswer(const std::string& text) {
  Log::Info(RedactNetworkText(text));
  std::string error;
  auto answer = ReadCatalogueAnswer(text, &error);
  if (!answer) {
    error = RedactNetworkText(error);
    Log::Error("The catalogue answer was not taken: " + error);
    CallIfSet(Services().hideLoading);
    CallIfSet(Services().showPopup, error);
    return false;
  }
  // Stored before Show, because the class panel copies the data while it is being enabled.
  data = std::move(*answer);
  if (auto* ui = UIHandler::Instance()) ui->Show(ui->classPanel.Get());
  CallIfSet(Services().hideLoading);
  return true;
}

void ServerController::OnDestroy() {
  // A count above zero means some Fetch is still waiting and has not reached its own hideLoading.
  if (fetching_ > 0) CallIfSet(Services().hideLoading);
}

Routine ServerController::Fetch() {
  if (auto* ui = UIHandler::Instance()) ui->ShowMainCanvas();
  CallIfSet(Services().showLoading);
  ++fetching_;
  // Shared with the request, which may finish after this component has gone.
  auto result = std::make_shared<std::optional<HttpResult>>();
  HttpClient* client = Services().client;
  std::string address = CatalogueAddress(apiUrl, Services().storeBase);
  // A missing address or client fills the result at once, so the wait below ends without a
  // request.
  if (address.empty() || !client) {
    *result = HttpResult{.error = address.empty() ? "no catalogue address" : "no network client"};
  } else {
    client->Get({.address = address}, [result](HttpResult r) { *result = std::move(r); });
  }
  // The frame keeps `result` alive while it waits.
  const std::optional<HttpResult>* arrived = result.get();
  co_await Until([arrived] { return arrived->has_value(); });
  // From here this run takes the loading indicator down itself, so OnDestroy need no longer do it.
  --fetching_;

  const HttpResult& r = **result;
  if (r.kind == HttpResultKind::Ok) {
    TakeAnswer(r.body);
  } else {
    std::string error = RedactNetworkText(r.error);
    Log::Error("Error: " + error);
    CallIfSet(Services().hideLoading);
    CallIfSet(Services().showPopup, "Error: " + error + "\nTry Again!");
  }
}

}  // namespace explore::ExploreByZUF
