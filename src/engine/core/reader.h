#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/object.h"
#include "engine/core/scope_exit.h"

namespace sandfin {

/// Content or stored data that is not what it should be. The message names the file and the key.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Where a value is being read from: it words the errors and follows the references.
class Reader {
 public:
  enum class Mode {
    Content,  ///< Written by a designer: anything unexpected is a mistake.
    Stored,   ///< Written by some version of the game: unknown members and nulls are let through.
    Salvage,  ///< As stored, but a part that cannot be read is left out and the rest is read.
  };

  Reader(std::string source, Mode mode) : _source(std::move(source)), _mode(mode) {}
  virtual ~Reader() = default;

  bool IsStrict() const { return _mode == Mode::Content; }

  /// Adds a key to the place that errors name, until the result goes out of scope.
  auto Enter(std::string key) {
    _keys.push_back(std::move(key));
    return ScopeExit([this] { _keys.pop_back(); });
  }

  /// Reads one part of a value under its key: a member, an element or an entry. In `Salvage` mode a
  /// part that fails is noted in `Skipped` and the read goes on; false then.
  template <class Read>
  bool ReadPart(std::string key, const Read& read) {
    const auto place = Enter(std::move(key));
    if (_mode != Mode::Salvage) {
      read();
      return true;
    }
    try {
      read();
      return true;
    } catch (const DataError& error) {
      _skipped.emplace_back(error.what());
      return false;
    }
  }

  /// What salvage has left out, each naming the source and the key.
  const std::vector<std::string>& Skipped() const { return _skipped; }

  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void FailExpecting(std::string_view expected, const Json& found) const;

  /// The object or component of this type at an address.
  virtual Ref<Object> FindObject(const std::string& address, const TypeInfo& type);

  /// The nearest thing, from the object at an address upwards, that has a handler of this name.
  virtual Ref<Object> FindHandlerOwner(const std::string& address, const std::string& handler);

  /// The asset that a path names or that a record spells out.
  virtual std::shared_ptr<Object> ReadAsset(const Json& json, const TypeInfo& type);

 private:
  std::string _source;
  Mode _mode;
  std::vector<std::string> _keys;
  std::vector<std::string> _skipped;
};

}  // namespace sandfin
