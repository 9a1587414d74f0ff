#pragma once

#include <string>

namespace sandfin::ProgramCache {

// Linked programs as the driver gives them back. A shader seen before then loads without
// compiling, which on a software driver costs milliseconds and brings back the compiler's tables.
// They are kept for the run and, where there is a data folder, in its "shader_cache", so that the
// next run starts warm. Private to the renderer's .cpp files.

/// Names a program by its two stages and the driver that runs it.
std::string KeyOf(const std::string& vertex, const std::string& fragment);

/// Fills `program` with what was kept under `key`. False when nothing was, or when the driver
/// turns it down, as it does after an update; the program must then be compiled.
bool Load(unsigned program, const std::string& key);

/// Keeps what `program`, just linked, has become.
void Store(unsigned program, const std::string& key);

/// Forgets what this run has kept, leaving the files. For tests.
void ForgetKept();

}  // namespace sandfin::ProgramCache
