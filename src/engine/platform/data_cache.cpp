/*
 * Keeps costly results as files under the data folder and checks them when they are read back. A
 * caller names an entry with KeyOf, wraps the body with EntryOf and hands it to Write or
 * WriteInBackground; Read finds the file, has BodyOf verify it and returns the bare body. Both
 * writers ask PlaceFor whether the entry may be kept and call Trim afterwards, which removes the
 * least recently used files. Each cache also enters its folder in a shared list, through which
 * MakeRoom can empty them all.
 */
#include "engine/platform/data_cache.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reader.h"
#include "engine/core/sha256.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace sandfin {
namespace {

namespace fs = std::filesystem;

/// What the caches leave free on the disk, for progress and settings: an entry that would take
/// that room is not kept.
constexpr std::uintmax_t kRoomLeftFree = 8 << 20;

/// Of a digest, in hexadecimal.
constexpr std::size_t kDigestLength = 64;

struct Caches {
  std::mutex lock;
  std::vector<fs::path> folders;  ///< The folder names of every cache.
};

Caches& AllCaches() {
  // Never destroyed, as caches are made as the program starts.
  static auto* const caches = new Caches();
  return *caches;
}

struct Entry {
  fs::path path;
  std::uintmax_t size = 0;
  fs::file_time_type used;
};

// A missing folder gives an empty list, and an error on the way ends the list with what was found
// so far. Subfolders are left out.
std::vector<Entry> EntriesOf(const fs::path& folder) {
  std::vector<Entry> entries;
  std::error_code error;
  for (fs::directory_iterator file(folder, error), end; !error && file != end;
       file.increment(error)) {
    Entry entry{file->path()};
    std::error_code gone;
    if (!file->is_regular_file(gone)) continue;
    entry.size = file->file_size(gone);
    entry.used = file->last_write_time(gone);
    if (!gone) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

DataCache::DataCache(std::string folder, std::string marker, std::uintmax_t largestSize,
                     std::vector<std::string> earlier)
    : _folder(std::move(folder)),
      _marker(std::move(marker)),
      _earlier(std::move(earlier)),
      _largestSize(largestSize) {
  Caches& caches = AllCaches();
  const std::scoped_lock guard(caches.lock);
  caches.folders.emplace_back(_folder);
}

std::string DataCache::KeyOf(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (const std::string_view& part : parts) {
    // The separator keeps different splits apart: "ab" with "c" and "a" with "bc" would otherwise
    // share a key.
    if (&part != parts.begin()) joined.push_back('\0');
    joined.append(part);
  }
  return Sha256Hex(joined);
}

fs::path DataCache::Folder() const {
  // Looked up at each call, since a cache may be constructed before the data folder is set.
  const fs::path& data = Application::DataFolder();
  return data.empty() ? fs::path() : data / _folder;
}

std::string DataCache::EntryOf(const std::string& key, std::string_view body) const {
  // No lengths are stored, so a reader must know the marker and key to find the rest. With a
  // marker of 4 bytes and a key of 64, the digest starts at 68 and the body at 132.
  return std::string(_marker).append(key).append(Sha256Hex(body)).append(body);
}

std::string_view DataCache::BodyOf(std::string_view entry, std::string_view key) const {
  if (!entry.starts_with(_marker)) throw DataError("is not of this cache's form");
  const std::size_t digestAt = _marker.size() + key.size();
  // Must come before the cuts below, which count on the marker, key and digest being there in
  // full.
  if (entry.size() < digestAt + kDigestLength) throw DataError("is cut short");
  if (entry.substr(_marker.size(), key.size()) != key) {
    throw DataError("was kept under another key");
  }
  // A view into the entry, good for as long as the entry's bytes stay in place.
  const std::string_view body = entry.substr(digestAt + kDigestLength);
  if (Sha256Hex(body) != entry.substr(digestAt, kDigestLength)) throw DataError("is damaged");
  return body;
}

std::optional<std::string> DataCache::Read(const std::string& key, std::uintmax_t limit) const {
  const fs::path folder = Folder();
  if (folder.empty()) return std::nullopt;
  const fs::path file = folder / (key + ".bin");
  if (!Files::Exists(file)) return std::nullopt;
  // A file that goes between the check above and the read raises FileError and ends as a plain
  // miss.
  try {
    // The header is added to the limit, so that the limit applies to the body alone.
    std::string entry = Files::Read(file, _marker.size() + key.size() + kDigestLength + limit);
    // Checked before BodyOf, which would refuse the older form and cause a warning.
    if (std::ranges::any_of(_earlier, [&](const auto& mark) { return entry.starts_with(mark); })) {
      return std::nullopt;
    }
    // Just the size of the view is used, as the erase shifts the bytes it points at. This cuts off
    // the header without a second copy.
    entry.erase(0, entry.size() - BodyOf(entry, key).size());
    // An entry in use is the newest, so that it is the last to go.
    std::error_code ignored;
    // If this fails, the entry merely looks older to Trim than it is.
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return entry;
  } catch (const FileTooLarge& error) {
    Log::Warning("[{}] {}; it is dropped", _folder, error.what());
    std::error_code ignored;
    fs::remove(file, ignored);
  } catch (const FileError&) {
  } catch (const DataError& error) {
    // The file stays in place; a later write under the same key replaces it.
    Refuse(key, error.what());
  }
  return std::nullopt;
}

void DataCache::Refuse(const std::string& key, std::string_view why) const {
  Log::Warning("[{}] The entry {}/{}.bin {}; it is made again", _folder, _folder, key, why);
}

std::optional<fs::path> DataCache::PlaceFor(const std::string& key, std::size_t size) {
  const fs::path folder = Folder();
  if (folder.empty() || size > _largestSize) return std::nullopt;
  // Asks about the parent, because the cache's own folder may not exist yet. An entry of 3 MB
  // needs 11 MB free.
  if (Files::RoomOnDisk(folder.parent_path()) < size + kRoomLeftFree) {
    WarnOnce(
        Format("The disk has less than {} MB free, which is left to progress: nothing "
               "more is kept",
               kRoomLeftFree >> 20));
    return std::nullopt;
  }
  return folder / (key + ".bin");
}

void DataCache::Write(const std::string& key, std::string_view bytes) {
  const std::optional<fs::path> place = PlaceFor(key, bytes.size());
  if (!place) return;
  try {
    Files::Write(*place, bytes);
  } catch (const FileError& error) {
    return WarnOnce(error.what());
  }
  Trim(place->parent_path(), bytes.size());
}

// Both strings are taken by value, because the caller's may be gone by the time the task resumes.
Task<> DataCache::WriteInBackground(std::string key, std::string entry) {
  const std::optional<fs::path> place = PlaceFor(key, entry.size());
  if (!place) co_return;
  // Taken now, since the entry is moved away below.
  const std::size_t size = entry.size();
  // What can be made again takes no room from progress.
  const std::optional<std::string> failure =
      co_await Files::WriteInBackground(*place, std::move(entry), nullptr);
  if (failure) {
    WarnOnce(*failure);
  } else {
    Trim(place->parent_path(), size);
  }
}

void DataCache::WarnOnce(std::string_view message) {
  // All causes share the one warning: after a full disk has been logged, a failed write in the
  // same cache stays silent.
  if (!_hasWarned.exchange(true)) Log::Warning("[{}] {}", _folder, message);
}

void DataCache::Trim(const fs::path& folder, std::uintmax_t written) {
  const std::scoped_lock guard(_lock);
  // Counted afresh only once it may be too large, as an entry written over an older one is
  // counted twice.
  if (_size && (*_size += written) <= _largestSize) return;
  std::vector<Entry> entries = EntriesOf(folder);
  std::uintmax_t size = 0;
  for (const Entry& entry : entries) size += entry.size;
  // Oldest first, by the time that Read renews.
  std::ranges::sort(entries, {}, &Entry::used);
  for (auto entry = entries.begin(); size > _largestSize && entry != entries.end(); ++entry) {
    std::error_code ignored;
    // A file that cannot be removed still counts, so the loop goes on to the next oldest.
    if (fs::remove(entry->path, ignored)) size -= entry->size;
  }
  _size = size;
}

// The sizes that the caches remember are left too high by this, which just brings their next
// recount forward.
bool DataCache::MakeRoom() {
  const fs::path& data = Application::DataFolder();
  if (data.empty()) return false;
  Caches& caches = AllCaches();
  const std::scoped_lock guard(caches.lock);
  std::uintmax_t freed = 0;
  for (const fs::path& folder : caches.folders) {
    for (const Entry& entry : EntriesOf(data / folder)) {
      std::error_code ignored;
      if (fs::remove(entry.path, ignored)) freed += entry.size;
    }
  }
  if (freed)
    Log::Warning("The disk is full: the caches gave up {} bytes for what must be written", freed);
  return freed > 0;
}

}  // namespace sandfin
