/*
 * Loads the game's texts for one language and serves them by key. `Initialize` first fills
 * `languages`, then lets `DetectLanguage` choose a code from them, then fills `translations`; both
 * steps try the remote store and fall back to the packaged document. `IsInitialized` guards the
 * readers: while it is false `GetLocalisedText` gives no text, and callbacks wait for it to turn
 * true.
 */
#include "services/localisation/tervane_localisation.h"

#include "engine/core/json.h"
#include "engine/online/backend.h"
#include "engine/scene/content.h"
#include "framework/utility/json_extensions.h"
#include "services/backend/document_store_manager.h"
#include "services/localisation/localisation_helper.h"

namespace sandfin {
namespace {

using Translations = std::unordered_map<std::string, std::string>;

constexpr const char* kLogTag = "[TervaneLocalisation] ";
constexpr const char* kCollection = "localisation_data";
constexpr const char* kDefaultCode = "EN";
// Seconds for each download. Start-up makes two, so they can hold it up for about 20 s.
constexpr float kDownloadTimeout = 10;

// The texts of the chosen language only, by key. Left empty when no source had any.
Translations translations;
std::vector<std::string> languages;

// A string comes without its JSON quotes, null becomes an empty text, and another value is written
// as JSON, so the number 12 gives "12".
std::string TextOf(const Json& value) {
  if (value.is_string()) return value;
  return value.is_null() ? "" : WriteJson(value);
}

/// Whether the download succeeded in time. One that is late runs on.
Task<bool> TryDownload(std::function<Task<bool>()> download) {
  // Without a configured backend the download is not even started, and the caller turns to the
  // packaged document at once.
  if (Backend::CheckDependencies() == Backend::Status::NotConfigured) co_return false;
  try {
    co_return co_await WithTimeout(download(), kDownloadTimeout);
  } catch (const std::exception&) {
    co_return false;
  }
}

/// The packaged document's member "localisation"; none, after an error, without it.
std::optional<Json> ReadPackagedSection() {
  const std::optional<std::string> text = Resources::LoadText("localisation");
  const std::optional<Json> root = text ? JsonExtensions::LoadJson(*text) : std::nullopt;
  if (!text) {
    Log::Error("[TervaneLocalisation]  localisation.json not found in Resources!");
  } else if (!root) {
    Log::Error("[TervaneLocalisation]  Error: Failed to parse localisation.json.");
  } else if (const Json* section = JsonExtensions::JsonAtPath(&*root, "localisation")) {
    // `section` points into `root`, which ends with this function, so a copy is returned.
    return std::make_optional(*section);
  } else {
    Log::Error("[TervaneLocalisation]  Error: 'localisation' section is missing in JSON.");
  }
  return std::nullopt;
}

// Reads the member as a single code and normalises it: " en " becomes "EN". None means that the
// member is missing, an empty string that it is blank.
std::optional<std::string> ListedCode(const Json& section) {
  const Json* list = JsonExtensions::TryGet(&section, "Languages.list");
  return list ? std::optional(ToUpper(Trim(TextOf(*list)))) : std::nullopt;
}

// The packaged document files codes under each key, and this picks one code out: {"play": {"EN":
// "Play", "DE": "Spielen"}} with "DE" gives "play" the text "Spielen". Keys without that code are
// left out.
Translations PackagedTexts(const Json& section, const std::string& code) {
  Translations texts;
  for (const auto& [key, byCode] : section.items()) {
    // `contains` must come first, since reading a missing member of a constant JSON object is not
    // allowed.
    if (key != "Languages" && byCode.contains(code)) texts[key] = TextOf(byCode[code]);
  }
  return texts;
}

}  // namespace

Task<> TervaneLocalisation::Initialize() {
  IsInitialized = false;
  // The packaged loader may return without setting anything, and codes from an earlier run must
  // not remain.
  languages.clear();
  if (!co_await TryDownload(DownloadLanguages)) LoadLocalLanguages();
  co_await LoadTranslations(DetectLanguage(languages));
  // Releases the waiting callbacks, so it must follow the loading of the texts.
  IsInitialized = true;
  // A handler that throws does not make start-up fail.
  if (OnInitialized) Guarded(OnInitialized);
}

std::optional<std::string> TervaneLocalisation::GetLocalisedText(const std::string& key,
                                                                 TextCallback onchanged) {
  // Once the texts are there the callback is dropped unused, and the caller gets the text
  // directly.
  if (IsInitialized) return GetText(key);
  if (onchanged) PassTextWhenInitialized(key, std::move(onchanged));
  return std::nullopt;
}

// Takes its parameters by value because it outlives the call that started it, and references to
// the caller's strings would dangle.
Task<> TervaneLocalisation::PassTextWhenInitialized(std::string key, TextCallback onchanged) {
  co_await WaitUntil([] { return IsInitialized; });
  onchanged(GetText(key));
}

std::string TervaneLocalisation::GetText(const std::string& key) {
  // Tells a failed load apart from a single missing key, which gets its own message below.
  if (translations.empty()) {
    Log::Error("[TervaneLocalisation]  Error: Translations not loaded.");
    return "NO TRANSLATIONS!";
  }
  if (const auto text = translations.find(key); text != translations.end()) return text->second;
  Log::Warning("[TervaneLocalisation]  Warning: Localization key '{}' not found.", key);
  return "NOT FOUND: " + key;
}

std::string TervaneLocalisation::DetectLanguage(const std::vector<std::string>& languages) {
  const SystemLanguage language = DeviceLanguage();
  Log::Info("{0} Detected System Language: {1}", kLogTag, language);
  const auto entry = LocalisationHelper::LANGUAGE_MAP.find(language);
  if (entry == LocalisationHelper::LANGUAGE_MAP.end()) {
    Log::Warning("{} System language not found in the localisation map, defaulting to English.",
                 kLogTag);
    return kDefaultCode;
  }
  const std::vector<std::string>& codes = entry->second;
  // Goes through the device's codes in order of preference: for English, a list of "DE" and
  // "EN-US" gives "EN-US".
  const auto listed = std::ranges::find_first_of(codes, languages);
  // With nothing suitable on offer the preferred code is tried all the same, and
  // `LoadLocalTranslations` has further fallbacks.
  return listed != codes.end() ? *listed : codes.front();
}

Task<> TervaneLocalisation::LoadTranslations(std::string code) {
  // The callable keeps its own copy of the code, so a download that outlasts the time limit does
  // not depend on this frame.
  if (!co_await TryDownload(std::bind_front(DownloadTranslations, code)))
    LoadLocalTranslations(code);
}

Task<bool> TervaneLocalisation::DownloadLanguages() {
  co_await DocumentStoreManager::InitializeAsync();
  const Json fields = co_await DocumentStoreManager::GetDocumentAsync(kCollection, "languages");
  if (!fields.contains("available") || !fields["available"].is_array()) {
    Log::Error("[Localisation] No available languages were found in the remote store.");
    co_return false;
  }
  // Cleared only after the answer has been checked, so a rejected answer leaves the list as it
  // was. An empty array counts as success.
  languages.clear();
  std::ranges::transform(fields["available"], std::back_inserter(languages), TextOf);
  co_return true;
}

Task<bool> TervaneLocalisation::DownloadTranslations(std::string code) {
  try {
    co_await DocumentStoreManager::InitializeAsync();
    const Json fields = co_await DocumentStoreManager::GetDocumentAsync(kCollection, code);
    if (fields.empty()) {
      Log::Error("[TervaneLocalisation]  Error: No localisation data found for language: {}", code);
      co_return false;
    }
    // Collected apart and moved over at the end, so that a bad field midway does not leave half a
    // language in `translations`.
    Translations downloaded;
    for (const auto& [key, value] : fields.items()) {
      // One null field rejects the whole document, and the packaged texts are used instead.
      if (value.is_null()) throw DataError(Format("The field '{}' has no value.", key));
      downloaded[key] = value.is_boolean() ? ToText(value.get<bool>()) : TextOf(value);
    }
    translations = std::move(downloaded);
    Log::Info("{} Successfully downloaded localisation for language '{}'", kLogTag, code);
    co_return true;
  } catch (const std::exception& error) {
    // Caught here to log the reason, which `TryDownload` would swallow.
    Log::Error("{0} Unexpected exception during localisation file download: {1}", kLogTag,
               error.what());
    co_return false;
  }
}

void TervaneLocalisation::LoadLocalLanguages() {
  const std::optional<Json> section = ReadPackagedSection();
  if (!section) return;
  const std::optional<std::string> code = ListedCode(*section);
  if (!code) return Log::Warning("[TervaneLocalisation]  Warning: 'languages.list' not found.");
  if (code->empty()) return Log::Warning("{} Warning: 'languages.list' was empty.", kLogTag);
  // The packaged document offers one code, so the list has a single entry.
  languages = {*code};
  Log::Info("[TervaneLocalisation]  Loaded languages: {}", *code);
}

void TervaneLocalisation::LoadLocalTranslations(const std::string& code) {
  const std::optional<Json> section = ReadPackagedSection();
  if (!section) return;
  if (!section->is_object()) {
    return Log::Error("[TervaneLocalisation]  Error: 'localisation' is not an object.");
  }
  // Texts in a language that the player did not ask for are better than none.
  std::string loaded = code;
  // Tries the wanted code, then the packaged one, then English, and stops at the first that has
  // any text. With "DE" wanted, "FR" listed and texts in "EN" alone, the third try succeeds.
  for (const std::string& candidate : {code, ListedCode(*section).value_or(""), {kDefaultCode}}) {
    translations = PackagedTexts(*section, candidate);
    if (translations.empty()) continue;
    loaded = candidate;
    break;
  }
  Log::Info("[TervaneLocalisation]  Successfully loaded localisation for language '{}'", loaded);
}

}  // namespace sandfin
