#pragma once

#include <memory>

#include "engine/scene/frame_loop.h"

namespace sandfin {

/// The one asset of a class that static code keeps loaded, until the engine shuts down.
template <class T>
class HeldAsset {
 public:
  static const std::shared_ptr<T>& Get() { return _asset; }

  static void Hold(std::shared_ptr<T> asset) {
    if (asset) FrameLoop::Add(Phase::Shutdown, [] { _asset.reset(); });
    _asset = std::move(asset);
  }

 private:
  static inline std::shared_ptr<T> _asset;
};

}  // namespace sandfin
