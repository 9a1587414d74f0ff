/*
 * Saves and loads the player's texts through the account at the cloud address. Each answer is
 * checked before a task ends, so an unexpected one throws `DataError`.
 */
#include "engine/online/cloud_store.h"

#include "engine/core/json.h"
#include "engine/online/online_settings.h"

namespace sandfin::CloudStore {
namespace {

// Only a JSON `true` will do: a missing member, the number 1 or the text "true" all throw.
void RequireTrue(const Json& answer, const char* member) {
  if (answer.value(member, Json()) != true) {
    throw DataError(Format("The cloud store did not answer \"{}\"", member));
  }
}

}  // namespace

bool IsConfigured() { return !OnlineSettings::Current()->cloudAddress.empty(); }

Account& PlayerAccount() { return Account::At(OnlineSettings::Current()->cloudAddress); }

Task<> Initialise() { RequireTrue(co_await PlayerAccount().Get("/status"), "available"); }

Task<> Save(Items items) {
  RequireTrue(co_await PlayerAccount().Post("/player-data/save", {{"items", items}}), "saved");
}

Task<Items> Load(std::vector<std::string> keys) {
  Json answer = co_await PlayerAccount().Post("/player-data/load", {{"keys", keys}});
  const Json& items = answer["items"];
  // Checked before the conversion, so one value that is not a text rejects the whole answer.
  if (!items.is_object() || !std::ranges::all_of(items, &Json::is_string)) {
    throw DataError("The answer has no object of texts \"items\"");
  }
  co_return items.get<Items>();
}

}  // namespace sandfin::CloudStore
