#pragma once

#include "engine/scene/content.h"

namespace sandfin {

/// The resource that holds the scrambler's secrets.
class BasicEncryptionSettings : public Asset {
 public:
  static void Describe(Type<BasicEncryptionSettings>& type);

  std::string keyDefault;  ///< The letters that stand for the sixteen hexadecimal digits.
  int addend = 0;          ///< Mixed into every character.
};

/// Turns a text into lower-case letters and back, to hide it from casual reading. It is no cipher.
/// An invalid key, or letters that no scrambling could have made, log an error and give none.
class BasicEncryption : public Component {
 public:
  using Result = std::optional<std::string>;
  using KeyOverride = std::optional<std::string>;
  using ReturnFunction = std::function<void(const Result&)>;

  /// The frame-sliced forms wait a frame at every multiple of this index.
  static inline int CHARACTER_THRESHOLD = 200;

  static Ref<BasicEncryption> Instance();

  /// Sixteen different letters from "a" to "z".
  static bool IsEncryptionKeyValid(std::string_view key);

  static Result EncryptImmediateFast(std::string input, const KeyOverride& keyOverride = {});
  static Result DecryptImmediateFast(std::string input, const KeyOverride& keyOverride = {});
  static Result encryptImmediate(std::string input) {
    return EncryptImmediateFast(std::move(input));
  }

  /// These spread the work over frames. While one runs, another gets its input back at once.
  void encrypt(std::string input, ReturnFunction returnOnEncryptionComplete);
  void decrypt(std::string input, ReturnFunction returnOnDecryptionComplete);

 private:
  Task<> Deliver(Task<Result> work, ReturnFunction callback);

  static inline Ref<BasicEncryption> instance;
  bool _isBusy = false;
};

}  // namespace sandfin
