#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace sandfin {

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A file that holds more than its reader takes.
class FileTooLarge : public FileError {
 public:
  using FileError::FileError;
};

/// A write that the disk had no room for.
class DiskFull : public FileError {
 public:
  using FileError::FileError;
};

namespace Files {

enum class Access { Everyone, OwnerOnly };

/// Whether the path is a regular file.
bool Exists(const std::filesystem::path& path);

/// Throws `FileError`.
std::string Read(const std::filesystem::path& path);

/// Reads the file unless it holds more than `limit` bytes, in which case it throws `FileTooLarge`
/// having read no more than that. Throws `FileError`.
std::string Read(const std::filesystem::path& path, std::uintmax_t limit);

/// Writes to a temporary name, syncs and renames, so that the file holds either its old bytes or
/// all the new ones. Makes missing folders. Throws `FileError`, `DiskFull` when there is no room.
void Write(const std::filesystem::path& path, std::string_view bytes,
           Access access = Access::Everyone);

/// Writes as `Write` does, on a thread that takes one file at a time in the order asked, so that a
/// frame never waits for the disk. A file asked for again before its write has begun is written
/// once, with the newest bytes. The task ends once the file holds them, with the failure's message
/// if it could not be written. A paused program writes at once, as it may be stopped at any time.
/// When the disk has no room for the file, `makeRoom` is called on the writing thread, and the
/// write is tried once more if it gave any.
Task<std::optional<std::string>> WriteInBackground(std::filesystem::path path, std::string bytes,
                                                   std::function<bool()> makeRoom = {});

/// Waits until every write begun in the background has ended: for the end of the program, or
/// before it may be stopped.
void FinishBackgroundWrites();

/// Renames an unreadable file to a free name beside it, such as "NAME.damaged". Gives that name, or
/// none when it could not be moved, in which case it must not be overwritten.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// The free name that `SetAside` would use.
std::filesystem::path AsideName(const std::filesystem::path& path);

/// Takes an advisory lock on the folder for the rest of the process: the system lets go of it
/// however the process ends. It makes and writes nothing, so no file in the folder can defeat it.
/// False while it is held, by another process or by an earlier call. Throws `FileError` when the
/// folder cannot be locked.
bool LockForThisProcess(const std::filesystem::path& folder);

/// Whether this process may make and replace files in the folder.
bool IsWritable(const std::filesystem::path& folder);

/// The bytes free on the disk that holds the path, or on the disk of `SetRoomForTests`; the most
/// there can be when the system cannot tell.
std::uintmax_t RoomOnDisk(const std::filesystem::path& path);

/// For tests, a disk that holds the data folder's files and so many bytes more: a `Write` that
/// would need more throws `DiskFull`. None for the real disk.
void SetRoomForTests(std::optional<std::uintmax_t> room);

}  // namespace Files
}  // namespace sandfin
