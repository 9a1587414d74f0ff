#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace sandfin {

/// Every text of the game, by key, in the language chosen at start-up. The texts come from the
/// remote document store when it answers in time, and else from the resource "localisation".
class TervaneLocalisation {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  /// Never fails.
  static Task<> Initialize();

  /// The key's text, "NOT FOUND: " and the key, or "NO TRANSLATIONS!". Before start-up has ended it
  /// gives none, and passes the text to the callback later; let that capture a `Ref`, not `this`.
  static std::optional<std::string> GetLocalisedText(const std::string& key,
                                                     TextCallback onchanged = nullptr);

  static inline bool IsInitialized = false;
  static inline std::function<void()> OnInitialized;
  static inline Event<> OnLanguageChanged;

 private:
  static std::string GetText(const std::string& key);
  static Task<> PassTextWhenInitialized(std::string key, TextCallback onchanged);
  static std::string DetectLanguage(const std::vector<std::string>& languages);
  static Task<> LoadTranslations(std::string code);
  static Task<bool> DownloadLanguages();
  static Task<bool> DownloadTranslations(std::string code);
  static void LoadLocalLanguages();
  static void LoadLocalTranslations(const std::string& code);
};

/// The key's text for code that runs after start-up; empty before.
inline std::string Localised(const std::string& key) {
  return TervaneLocalisation::GetLocalisedText(key).value_or("");
}

}  // namespace sandfin
