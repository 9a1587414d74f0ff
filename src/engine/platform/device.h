#pragma once

#include <string>

namespace sandfin {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// What the machine is, apart from its graphics.
struct DeviceFacts {
  std::string model;
  std::string name;
  DeviceType type = DeviceType::Desktop;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 1;
  int memoryMegabytes = 0;
  bool hasAccelerometer = false;
  bool hasGyroscope = false;
};

/// Read on first use. Tests may change it to stand for another machine.
DeviceFacts& ThisDevice();

/// The most megabytes of memory that this process has held.
double PeakResidentMegabytes();

/// Gives the system back what the allocator keeps freed, as the pools of finished threads do.
void ReturnFreeMemory();

}  // namespace sandfin
