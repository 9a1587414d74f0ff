#pragma once

#include <string>
#include <vector>

namespace sandfin {

/// What the frames since the last report have cost.
class FrameRecord {
 public:
  /// Notes the frame that has just run. One that loaded a scene counts as a load, not as a frame.
  void Add(double frameMilliseconds, bool wasDrawn, bool hasLoaded);

  /// One line of JSON. Draws and triangles are the most that any frame had.
  std::string TakeReport();

 private:
  std::vector<double> _logic;
  std::vector<double> _whole;
  double _load = 0;
  int _draws = 0;
  int _triangles = 0;
};

}  // namespace sandfin
