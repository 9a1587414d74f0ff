// Preloaded into the game by tools/measure-window, it notes when each frame has been handed to the
// display: one line a swap, the monotonic clock in nanoseconds, in the file that SWAP_CLOCK_FILE
// names. Nothing else of the game changes.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Swap = void (*)(SDL_Window*);

int OpenRecord() {
  const char* path = std::getenv("SWAP_CLOCK_FILE");
  return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static const int record = OpenRecord();
  swap(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length =
      std::snprintf(line, sizeof line, "%lld\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
  // One write a line, so that a reader never sees half of one.
  if (record >= 0 && write(record, line, length) != length) std::abort();
}
