#pragma once

/// The device's position on Earth. A computer has no receiver, so its service is switched on by the
/// player writing {"latitude": 51.5, "longitude": -0.1} to "location.json" in the data folder.
namespace sandfin::Location {

enum class Status { Stopped, Initialising, Running, Failed };

/// In degrees.
struct Position {
  float latitude = 0;
  float longitude = 0;
};

bool IsEnabledByUser();
void Start();
void Stop();
Status CurrentStatus();
Position LastPosition();

}  // namespace sandfin::Location
