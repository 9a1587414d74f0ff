#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sandfin {

/// A folder of the data folder that keeps what is costly to make again, one file a key. Any of its
/// files may go at any time, and a reader checks what it finds there, as it may be damaged. With
/// no data folder nothing is kept. Its calls may come from any thread.
class DataCache {
 public:
  /// The folder takes no more than `largestSize` bytes of the disk: past that, the entries used
  /// least recently go.
  explicit DataCache(std::string folder,
                     std::uintmax_t largestSize = std::numeric_limits<std::uintmax_t>::max());

  /// Names an entry by everything that it depends on.
  static std::string KeyOf(std::initializer_list<std::string_view> parts);

  /// None when nothing is kept under `key`, or it cannot be read. An entry never holds more than
  /// `limit` bytes: a larger one is dropped, with a warning, without being read.
  std::optional<std::string> Read(const std::string& key, std::uintmax_t limit) const;

  /// A file that cannot be written is warned of once, and the run goes on without it.
  void Write(const std::string& key, std::string_view bytes);

  /// Removes the entries of every cache, to give their room to what must be written. Whether any
  /// went.
  static bool MakeRoom();

 private:
  std::filesystem::path Folder() const;
  void WarnOnce(std::string_view message);

  /// Keeps the folder within its size, once it may have grown past it.
  void Trim(const std::filesystem::path& folder, std::uintmax_t written);

  std::string _folder;
  std::uintmax_t _largestSize;
  std::atomic<bool> _hasWarned = false;

  std::mutex _lock;  ///< Guards the size.
  /// What the folder holds at most, as far as this run knows; none until it has been counted.
  std::optional<std::uintmax_t> _size;
};

}  // namespace sandfin
