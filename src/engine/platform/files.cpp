#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/scope_exit.h"
#include "engine/core/text.h"

namespace sandfin::Files {
namespace {

namespace fs = std::filesystem;

/// Passes a system call's result on, or throws for its failure.
template <class Result>
Result Checked(Result result, std::string_view action, const fs::path& path) {
  if (result >= 0) return result;
  const std::string reason = std::generic_category().message(errno);
  throw FileError(Format("Could not {} {}: {}", action, path, reason));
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

}  // namespace

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Read(const fs::path& path) {
  const int file = Checked(open(path.c_str(), O_RDONLY | O_CLOEXEC), "open", path);
  const ScopeExit closer([file] { close(file); });
  std::string bytes;
  char block[1 << 16];
  while (const ssize_t count =
             Checked(TEMP_FAILURE_RETRY(read(file, block, sizeof block)), "read", path)) {
    bytes.append(block, count);
  }
  return bytes;
}

void Write(const fs::path& path, std::string_view bytes, Access access) {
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

bool LockForThisProcess(const fs::path& path) {
  // Not passed on to programs that the process starts.
  const int file = Checked(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666), "open", path);
  // Held open until the process ends.
  if (TEMP_FAILURE_RETRY(flock(file, LOCK_EX | LOCK_NB)) == 0) return true;
  const bool isHeld = errno == EWOULDBLOCK;
  const std::string reason = std::generic_category().message(errno);
  close(file);
  if (isHeld) return false;
  throw FileError(Format("Could not lock {}: {}", path, reason));
}

}  // namespace sandfin::Files
