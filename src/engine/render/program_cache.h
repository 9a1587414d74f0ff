#pragma once

#include <string>
#include <string_view>

namespace sandfin::ProgramCache {

// Linked programs as the driver gives them back. A shader seen before then loads without
// compiling, which on a software driver costs milliseconds and brings back the compiler's tables.
// They are kept for the run and, where there is a data folder, in its "shader_cache", so that the
// next run starts warm. Private to the renderer's .cpp files.

/// Past this an entry is dropped unread. The software driver's largest program takes some 17 KB,
/// and a graphics processor's driver may take some hundreds.
constexpr std::size_t kLargestEntry = std::size_t(1) << 20;

/// A program's binary as the driver gives it back: its format, then its bytes.
struct Binary {
  unsigned format = 0;
  std::string bytes;
};

/// Names a program by its two stages and the driver that runs it.
std::string KeyOf(const std::string& vertex, const std::string& fragment);

/// The file that keeps `binary` under `key`: a mark of the form, the key, a digest of the rest,
/// then the format and the bytes.
std::string EntryOf(const std::string& key, const Binary& binary);

/// What `entry` keeps for `key`. Throws `DataError`, saying why, when it is of another form, is
/// damaged or cut short, was kept under another key, or holds no program.
Binary Unpack(std::string_view entry, std::string_view key);

/// Fills `program` with what was kept under `key`. False when nothing was, when the entry is not
/// the program's or is damaged, or when the driver turns it down, as it does after an update; the
/// program must then be compiled and stored again. Each of the last three logs a line.
bool Load(unsigned program, const std::string& key);

/// Keeps what `program`, just linked, has become. Its file is written in the background.
void Store(unsigned program, const std::string& key);

/// Forgets what this run has kept, leaving the files. For tests.
void ForgetKept();

}  // namespace sandfin::ProgramCache
