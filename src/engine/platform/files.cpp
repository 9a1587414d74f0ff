#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "engine/core/worker_thread.h"
#include "engine/platform/application.h"

namespace sandfin::Files {
namespace {

namespace fs = std::filesystem;

/// Passes a system call's result on, or throws for its failure.
template <class Result>
Result Checked(Result result, std::string_view action, const fs::path& path) {
  if (result >= 0) return result;
  const bool isFull = errno == ENOSPC || errno == EDQUOT;
  std::string message =
      Format("Could not {} {}: {}", action, path, std::generic_category().message(errno));
  if (isFull) throw DiskFull(std::move(message));
  throw FileError(std::move(message));
}

std::atomic<std::uintmax_t> diskSizeForTests = 0;

/// The bytes of the files under the data folder, as a disk of their own would hold them.
std::uintmax_t BytesInTheDataFolder() {
  std::uintmax_t bytes = 0;
  std::error_code error;
  for (fs::recursive_directory_iterator file(Application::DataFolder(), error), end;
       !error && file != end; file.increment(error)) {
    std::error_code gone;
    if (file->is_regular_file(gone)) bytes += file->file_size(gone);
  }
  return bytes;
}

/// Writes, and once more after `makeRoom` gave room when there was none.
void WriteMakingRoom(const fs::path& path, std::string_view bytes,
                     const std::function<bool()>& makeRoom) {
  try {
    Write(path, bytes);
  } catch (const DiskFull&) {
    if (!makeRoom || !makeRoom()) throw;
    Write(path, bytes);
  }
}

void WriteAndSync(int file, std::string_view bytes, const fs::path& path) {
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
    bytes.remove_prefix(Checked(written, "write", path));
  }
  Checked(fsync(file), "sync", path);
}

/// A rename outlasts a power cut only once its folder is synced.
void SyncFolder(const fs::path& folder) {
  const int file = Checked(open(folder.c_str(), O_RDONLY | O_CLOEXEC), "open", folder);
  const ScopeExit closer([file] { close(file); });
  if (fsync(file) < 0 && errno != EINVAL) Checked(-1, "sync", folder);
}

struct BackgroundWrite {
  fs::path path;
  std::string bytes;
  std::function<bool()> makeRoom;
  std::optional<std::string> failure;
  std::atomic<bool> isDone = false;
};

/// The thread that writes files, in the order asked, while the main thread goes on.
class FileWriter {
 public:
  static FileWriter& Get() {
    // Never destroyed: a write may be asked for as the program ends.
    static auto* const writer = new FileWriter();
    return *writer;
  }

  /// The write that will hold the bytes: one not yet begun for the same file takes them.
  std::shared_ptr<BackgroundWrite> Queue(fs::path path, std::string bytes,
                                         std::function<bool()> makeRoom) {
    std::shared_ptr<BackgroundWrite> write;
    _thread.Wake([&] {
      const auto same = std::ranges::find(_queue, path, &BackgroundWrite::path);
      if (same != _queue.end()) {
        write = *same;
      } else {
        write = std::make_shared<BackgroundWrite>();
        write->path = std::move(path);
        _queue.push_back(write);
      }
      write->bytes = std::move(bytes);
      write->makeRoom = std::move(makeRoom);
    });
    return write;
  }

  void Finish() { _thread.Stop(); }

 private:
  WorkerThread::Job Next() {
    // What was asked for is written before it stops.
    if (_queue.empty()) return {};
    return [write = TakeFirst(_queue)] {
      try {
        WriteMakingRoom(write->path, write->bytes, write->makeRoom);
      } catch (const std::exception& error) {
        write->failure = error.what();
      }
      Release(write->bytes);
      write->isDone.store(true, std::memory_order_release);
    };
  }

  std::mutex _lock;  ///< Guards the queue.
  std::deque<std::shared_ptr<BackgroundWrite>> _queue;
  WorkerThread _thread{_lock, [this](bool) { return Next(); }};
};

}  // namespace

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Read(const fs::path& path) {
  return Read(path, std::numeric_limits<std::uintmax_t>::max());
}

std::string Read(const fs::path& path, std::uintmax_t limit) {
  const int file = Checked(open(path.c_str(), O_RDONLY | O_CLOEXEC), "open", path);
  const ScopeExit closer([file] { close(file); });
  const auto tooLarge = [&] {
    return FileTooLarge(Format("Could not read {}: it holds more than {} bytes", path, limit));
  };
  // A file that says it is too large is not read at all; one that grows is stopped at the limit.
  struct stat status = {};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) > limit) {
    throw tooLarge();
  }
  std::string bytes;
  char block[1 << 16];
  while (const ssize_t count =
             Checked(TEMP_FAILURE_RETRY(read(file, block, sizeof block)), "read", path)) {
    if (bytes.size() + count > limit) throw tooLarge();
    bytes.append(block, count);
  }
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes, Access access) {
  if (const std::uintmax_t size = diskSizeForTests;
      size && BytesInTheDataFolder() + bytes.size() > size) {
    throw DiskFull(Format("Could not write {}: {}", path, std::generic_category().message(ENOSPC)));
  }
  const fs::path folder = fs::absolute(path).parent_path();
  std::error_code reportedByOpen;
  fs::create_directories(folder, reportedByOpen);

  // A leftover of an interrupted write would keep its old access rights.
  const std::string temporary = path.native() + ".tmp";
  unlink(temporary.c_str());
  const ScopeExit remover([&] { unlink(temporary.c_str()); });
  {
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int file = Checked(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode),
                             "create", path);
    const ScopeExit closer([file] { close(file); });
    WriteAndSync(file, bytes, path);
  }
  Checked(rename(temporary.c_str(), path.c_str()), "replace", path);
  SyncFolder(folder);
}

fs::path AsideName(const fs::path& path) {
  fs::path name = path.native() + ".damaged";
  std::error_code ignored;
  for (int number = 2; fs::exists(name, ignored); ++number) {
    name = Format("{}.damaged-{}", path, number);
  }
  return name;
}

std::optional<fs::path> SetAside(const fs::path& path) {
  const fs::path name = AsideName(path);
  return rename(path.c_str(), name.c_str()) == 0 ? std::optional(name) : std::nullopt;
}

bool LockForThisProcess(const fs::path& folder) {
  // Read only, so that a folder that cannot be written is locked as well. Not passed on to
  // programs that the process starts.
  const int file =
      Checked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "open", folder);
  // Held open until the process ends.
  if (TEMP_FAILURE_RETRY(flock(file, LOCK_EX | LOCK_NB)) == 0) return true;
  const bool isHeld = errno == EWOULDBLOCK;
  const std::string reason = std::generic_category().message(errno);
  close(file);
  if (isHeld) return false;
  throw FileError(Format("Could not lock {}: {}", folder, reason));
}

bool IsWritable(const fs::path& folder) { return access(folder.c_str(), W_OK) == 0; }

std::uintmax_t RoomOnDisk(const fs::path& path) {
  if (const std::uintmax_t size = diskSizeForTests) {
    return size - std::min(size, BytesInTheDataFolder());
  }
  std::error_code unknown;
  const fs::space_info disk = fs::space(path, unknown);
  return unknown ? std::numeric_limits<std::uintmax_t>::max() : disk.available;
}

void SetRoomForTests(std::optional<std::uintmax_t> room) {
  diskSizeForTests = room ? BytesInTheDataFolder() + *room : 0;
}

Task<std::optional<std::string>> WriteInBackground(fs::path path, std::string bytes,
                                                   std::function<bool()> makeRoom) {
  if (Application::IsPaused()) {
    // A program in the background may be stopped at any time, so it writes at once, after what
    // it asked for before.
    FinishBackgroundWrites();
    try {
      WriteMakingRoom(path, bytes, makeRoom);
    } catch (const std::exception& error) {
      co_return error.what();
    }
    co_return std::nullopt;
  }
  const std::shared_ptr<BackgroundWrite> write =
      FileWriter::Get().Queue(std::move(path), std::move(bytes), std::move(makeRoom));
  co_await WaitUntil([&write] { return write->isDone.load(std::memory_order_acquire); });
  co_return write->failure;
}

void FinishBackgroundWrites() { FileWriter::Get().Finish(); }

}  // namespace sandfin::Files
