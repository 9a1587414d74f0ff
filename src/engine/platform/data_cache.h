#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace sandfin {

/// A folder of the data folder that keeps what is costly to make again, one file a key. Any of its
/// files may go at any time, and a reader checks what it finds there, as it may be damaged. With
/// no data folder nothing is kept. Its calls may come from any thread.
class DataCache {
 public:
  explicit DataCache(std::string folder) : _folder(std::move(folder)) {}

  /// Names an entry by everything that it depends on.
  static std::string KeyOf(std::initializer_list<std::string_view> parts);

  /// None when nothing is kept under `key`, or it cannot be read, as when it holds more than
  /// `limit` bytes, of which no more are read.
  std::optional<std::string> Read(
      const std::string& key,
      std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max()) const;

  /// A file that cannot be written is warned of once, and the run goes on without it.
  void Write(const std::string& key, std::string_view bytes);

 private:
  std::string _folder;
  std::atomic<bool> _hasWarned = false;
};

}  // namespace sandfin
