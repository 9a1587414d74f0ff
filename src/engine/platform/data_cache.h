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
#include <vector>

#include "engine/core/task.h"

namespace sandfin {

/// A folder of the data folder that keeps what is costly to make again, one file a key. Any of its
/// files may go at any time, or be damaged, moved or copied there: each entry holds the cache's
/// marker, the key that it was kept under and a digest of its body, and one that does not match
/// them is never used. With no data folder nothing is kept. Its calls may come from any thread.
class DataCache {
 public:
  /// `marker` begins each entry and changes with the form of its body; entries that begin with an
  /// `earlier` one are made again without a word. The folder takes no more than `largestSize`
  /// bytes of the disk: past that, the entries used least recently go.
  DataCache(std::string folder, std::string marker,
            std::uintmax_t largestSize = std::numeric_limits<std::uintmax_t>::max(),
            std::vector<std::string> earlier = {});

  /// Names an entry by everything that it depends on.
  static std::string KeyOf(std::initializer_list<std::string_view> parts);

  /// The entry that keeps `body` under `key`, which `Write` writes.
  std::string EntryOf(const std::string& key, std::string_view body) const;

  /// The body that `entry` keeps for `key`. Throws `DataError`, saying why, when it is not of this
  /// cache's form, is cut short or damaged, or was kept under another key.
  std::string_view BodyOf(std::string_view entry, std::string_view key) const;

  /// The body kept under `key`. None when nothing is kept there or it cannot be read, and when
  /// `BodyOf` refuses it, which a line names. A body never holds more than `limit` bytes: a larger
  /// entry is dropped, with a warning, without being read.
  std::optional<std::string> Read(const std::string& key, std::uintmax_t limit) const;

  /// Logs why the body kept under `key` is of no use, for a caller that makes it again.
  void Refuse(const std::string& key, std::string_view why) const;

  /// Keeps an entry that `EntryOf` made. A file that cannot be written is warned of once, and the
  /// run goes on without it.
  void Write(const std::string& key, std::string_view entry);

  /// Keeps it as `Write` does, on the thread that writes files in the background, so that no frame
  /// waits for the disk to sync. On the main thread; the cache must outlive the task.
  Task<> WriteInBackground(std::string key, std::string entry);

  /// Removes the entries of every cache, to give their room to what must be written. Whether any
  /// went.
  static bool MakeRoom();

 private:
  std::filesystem::path Folder() const;
  /// Where the entry goes, or none when it is not to be kept.
  std::optional<std::filesystem::path> PlaceFor(const std::string& key, std::size_t size);
  void WarnOnce(std::string_view message);

  /// Keeps the folder within its size, once it may have grown past it.
  void Trim(const std::filesystem::path& folder, std::uintmax_t written);

  std::string _folder;
  std::string _marker;
  std::vector<std::string> _earlier;
  std::uintmax_t _largestSize;
  std::atomic<bool> _hasWarned = false;

  std::mutex _lock;  ///< Guards the size.
  /// What the folder holds at most, as far as this run knows; none until it has been counted.
  std::optional<std::uintmax_t> _size;
};

}  // namespace sandfin
