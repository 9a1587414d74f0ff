#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"

namespace sandfin {

/// One key of the preferences as a typed value, read once and written through on every change.
template <class T>
class PreferenceValue {
 public:
  using DGetValue = std::function<T(const std::string& key, const T& defaultValue)>;
  using DSetValue = std::function<void(const std::string& key, const T& value)>;
  using DGetDefaultValue = std::function<T()>;

  PreferenceValue(std::string key, DGetValue getValue, DSetValue setValue, T defaultValue,
                  bool saveOnSet)
      : _defaultValue(std::move(defaultValue)),
        _key(std::move(key)),
        _getValue(std::move(getValue)),
        _setValue(std::move(setValue)),
        _saveOnSet(saveOnSet) {}

  const T& _pValue() {
    if (!_value)
      _value = Preferences::Has(_key) ? _getValue(_key, _pDefaultValue()) : _pDefaultValue();
    return *_value;
  }

  void _pValue(const T& value) {
    if (_value == value) return;
    _value = value;
    _setValue(_key, value);
    if (_saveOnSet) Preferences::Save();
  }

  T _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

  /// When set, it supplies the default in place of the constructor's.
  DGetDefaultValue _getDefaultValue;

 private:
  std::optional<T> _value;
  T _defaultValue;
  std::string _key;
  DGetValue _getValue;
  DSetValue _setValue;
  bool _saveOnSet;
};

/// The two types that the preferences cannot hold as they are.
namespace PreferenceUtils {

bool GetBool(const std::string& key, bool defaultValue);
void SetBool(const std::string& key, bool value);

/// A date is kept to the second, and without its kind.
DateTime GetDateTime(const std::string& key, DateTime defaultValue);
void SetDateTime(const std::string& key, DateTime value);

}  // namespace PreferenceUtils
}  // namespace sandfin
