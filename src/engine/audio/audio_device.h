#pragma once

#include <vector>

/// Where sound comes out. Until one of the two is opened, sources play in silence; nothing that the
/// game can read depends on the device.
namespace sandfin::AudioDevice {

inline constexpr int kLoopbackFrequency = 44100;

/// Opens the system's output, before the first scene. Without one, logs that and gives false.
bool Open();

/// Opens a device that plays nothing by itself, and hands its mix to `Render`.
bool OpenLoopback();

/// The loopback device's next stretch of sound, as interleaved stereo.
std::vector<float> Render(double seconds);

bool IsOpen();
bool IsLoopback();
void SetPaused(bool paused);
void Close();

}  // namespace sandfin::AudioDevice
