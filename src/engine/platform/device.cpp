/*
 * Gathers facts about the machine from uname, SDL and system text files. The first call of
 * ThisDevice reads them into one static object, which later calls share and may change. The memory
 * peak goes through the same file reader but is read afresh on each call.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/text.h"

namespace sandfin {
namespace {

/// The rest of a system file's first line that begins with the key, without punctuation around it.
std::string SystemValue(const char* file, std::string_view key, std::string fallback = "Unknown") {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(key)) continue;
    // An empty key takes the first line that is not blank. With the key PRETTY_NAME, the line
    // PRETTY_NAME="X 1" gives X 1. A line with nothing after its key is passed over, and a file
    // that cannot be opened gives the fallback.
    const std::size_t start = line.find_first_not_of(" \t:=", key.size());
    if (start != std::string::npos) return ReplaceAll(line.substr(start), "\"", "");
  }
  return fallback;
}

bool HasSensor(SDL_SensorType type) {
  // Sensors are looked for only while SDL's sensor subsystem is running. ThisDevice keeps its
  // first answer, so a first call before that leaves both sensor facts false.
  for (int i = 0; SDL_WasInit(SDL_INIT_SENSOR) && i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == type) return true;
  }
  return false;
}

DeviceFacts ReadFacts() {
  utsname system{};
  uname(&system);
  return {
      .model = SystemValue("/sys/class/dmi/id/product_name", "", system.machine),
      .name = system.nodename,
      .operatingSystem = SystemValue("/etc/os-release", "PRETTY_NAME", system.sysname),
      .processorType = SystemValue("/proc/cpuinfo", "model name"),
      .processorCount = SDL_GetCPUCount(),
      .memoryMegabytes = SDL_GetSystemRAM(),
      .hasAccelerometer = HasSensor(SDL_SENSOR_ACCEL),
      .hasGyroscope = HasSensor(SDL_SENSOR_GYRO),
  };
}

double StatusMegabytes(std::string_view key) {
  // A value of "20480 kB" is cut to "20480" and gives 20. When the key is missing, "Unknown" is no
  // number and gives 0.
  const std::string kilobytes = Split(SystemValue("/proc/self/status", key), " ").front();
  return ParseNumber<double>(kilobytes).value_or(0) / 1024;
}

}  // namespace

DeviceFacts& ThisDevice() {
  static DeviceFacts facts = ReadFacts();
  return facts;
}

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace sandfin
