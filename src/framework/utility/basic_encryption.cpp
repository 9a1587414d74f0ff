#include "framework/utility/basic_encryption.h"

#include <random>
#include <set>

#include "engine/core/random.h"

namespace sandfin {
namespace {

using Result = BasicEncryption::Result;

constexpr std::string_view bases = "0123456789ABCDEF";
constexpr std::size_t kGroupDigits = 4;

struct Secrets {
  std::string key;
  unsigned addend = 0;
};

enum class Pace { AtOnce, OverFrames };

std::optional<Secrets> ReadSecrets(const BasicEncryption::KeyOverride& keyOverride = {}) {
  const auto settings = Resources::Load<BasicEncryptionSettings>("BasicEncryptionSettings");
  if (!settings) {
    Log::Error("[BasicEncryption] The resource BasicEncryptionSettings is missing.");
    return std::nullopt;
  }
  std::string key = keyOverride.value_or(settings->keyDefault);
  if (!BasicEncryption::IsEncryptionKeyValid(key)) {
    Log::Error("[BasicEncryption] The key is not 16 different lower-case letters.");
    return std::nullopt;
  }
  return Secrets{std::move(key), static_cast<unsigned>(settings->addend)};
}

/// A group holds sixteen bits, so a character beyond them takes a pair of surrogates.
std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code : DecodeUtf8(text)) {
    if (code > 0xFFFF) units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    units += static_cast<char16_t>(code > 0xFFFF ? 0xDC00 + (code & 0x3FF) : code);
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::u32string codes;
  for (const char32_t unit : units) {
    const bool endsPair = unit >> 10 == 0x37 && !codes.empty() && codes.back() >> 10 == 0x36;
    if (endsPair) {
      codes.back() = 0x10000 + ((codes.back() & 0x3FF) << 10) + (unit & 0x3FF);
    } else {
      codes += unit;
    }
  }
  return EncodeUtf8(codes);
}

/// One pass over the indices below `end`.
Task<> Pass(Pace pace, std::size_t end, std::size_t stride, std::function<void(std::size_t)> step) {
  const std::size_t slice = std::max(BasicEncryption::CHARACTER_THRESHOLD, 1);
  for (std::size_t i = 0; i < end; i += stride) {
    step(i);
    if (pace == Pace::OverFrames && i % slice == 0) co_await Delay(0);
  }
}

Task<std::string> Reversed(Pace pace, std::string text) {
  std::string reversed;
  co_await Pass(pace, text.size(), 1, [&](auto i) { reversed += text[text.size() - 1 - i]; });
  co_return reversed;
}

/// Every character of the text must be in `from`.
Task<std::string> Translated(Pace pace, std::string text, std::string from, std::string to) {
  co_await Pass(pace, text.size(), 1, [&](auto i) { text[i] = to[from.find(text[i])]; });
  co_return text;
}

Task<Result> Scramble(Pace pace, std::string input, std::optional<Secrets> secrets) {
  if (!secrets) co_return std::nullopt;
  const std::u16string units = ToUtf16(input);
  std::string groups;
  co_await Pass(pace, units.size(), 1, [&](std::size_t i) {
    groups += Format("{:04X}", (i + units[units.size() - 1 - i] + secrets->addend) & 0xFFFF);
  });

  RandomSequence random(std::random_device{}());
  std::string digits;
  co_await Pass(pace, groups.size(), 1, [&](std::size_t i) {
    if (i % 3 == 2) digits += bases[random.Range(0, 16)];
    digits += groups[i];
  });

  digits = co_await Reversed(pace, digits);
  co_return co_await Translated(pace, digits, std::string(bases), secrets->key);
}

bool CouldBeScrambled(std::string_view letters, std::string_view key) {
  const std::size_t groupDigits = letters.size() - (letters.size() + 1) / 4;
  return letters.find_first_not_of(key) == letters.npos && groupDigits % kGroupDigits == 0;
}

Task<Result> Unscramble(Pace pace, std::string input, std::optional<Secrets> secrets) {
  if (!secrets) co_return std::nullopt;
  if (!CouldBeScrambled(input, secrets->key)) {
    Log::Error("[BasicEncryption] The text was not scrambled with this key.");
    co_return std::nullopt;
  }
  std::string digits = co_await Translated(pace, input, secrets->key, std::string(bases));
  digits = co_await Reversed(pace, digits);

  std::string groups;
  co_await Pass(pace, digits.size(), 1, [&](std::size_t i) {
    if (i % 4 != 2) groups += digits[i];
  });

  std::u16string units(groups.size() / kGroupDigits, u'\0');
  co_await Pass(pace, groups.size(), kGroupDigits, [&](std::size_t i) {
    const std::size_t group = i / kGroupDigits;
    const std::size_t value = std::stoul(groups.substr(i, kGroupDigits), nullptr, 16);
    units[units.size() - 1 - group] = static_cast<char16_t>(value - group - secrets->addend);
  });
  co_return FromUtf16(units);
}

void RefuseAsBusy(std::string_view action, const std::string& input,
                  const BasicEncryption::ReturnFunction& callback) {
  Log::Error("[BasicEncryption] Can not {} because busy!", action);
  if (callback) callback(input);
}

}  // namespace

void BasicEncryptionSettings::Describe(Type<BasicEncryptionSettings>& type) {
  type.Field("keyDefault", &BasicEncryptionSettings::keyDefault)
      .Field("addend", &BasicEncryptionSettings::addend);
}

Ref<BasicEncryption> BasicEncryption::Instance() {
  if (!instance) {
    instance = SceneObject::Create("BasicEncryption")->AddComponent<BasicEncryption>();
    instance->Owner().KeepAcrossScenes();
  }
  return instance;
}

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key) {
  return key.size() == bases.size() && std::set(key.begin(), key.end()).size() == key.size() &&
         std::ranges::all_of(key, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

Result BasicEncryption::EncryptImmediateFast(std::string input, const KeyOverride& keyOverride) {
  return Scramble(Pace::AtOnce, std::move(input), ReadSecrets(keyOverride)).Result();
}

Result BasicEncryption::DecryptImmediateFast(std::string input, const KeyOverride& keyOverride) {
  return Unscramble(Pace::AtOnce, std::move(input), ReadSecrets(keyOverride)).Result();
}

void BasicEncryption::encrypt(std::string input, ReturnFunction returnOnEncryptionComplete) {
  if (_isBusy) return RefuseAsBusy("encrypt", input, returnOnEncryptionComplete);
  Deliver(Scramble(Pace::OverFrames, std::move(input), ReadSecrets()),
          std::move(returnOnEncryptionComplete));
}

void BasicEncryption::decrypt(std::string input, ReturnFunction returnOnDecryptionComplete) {
  if (_isBusy) return RefuseAsBusy("decrypt", input, returnOnDecryptionComplete);
  Deliver(Unscramble(Pace::OverFrames, std::move(input), ReadSecrets()),
          std::move(returnOnDecryptionComplete));
}

Task<> BasicEncryption::Deliver(Task<Result> work, ReturnFunction callback) {
  _isBusy = true;
  const Result result = co_await work;
  _isBusy = false;
  if (callback) callback(result);
}

}  // namespace sandfin
