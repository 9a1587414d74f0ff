#pragma once

#include "engine/camera_rig/noise_profile.h"

namespace sandfin {

/// Where a camera is and what it sees.
struct Shot {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  float fieldOfView = 0;
};

/// A point of view that a `CameraRig` can show. It moves its own transform after its targets;
/// without one it stays as it is, gliding to a halt if it was moving.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  /// The enabled ones, in the order they were enabled.
  static const std::vector<Ref<VirtualCamera>>& Enabled();

  /// Moves on by one frame. The first frame with a target begins on it, without any lag.
  void Track(float seconds);

  /// The transform's pose, shaken by the `CameraNoise` beside it.
  Shot CurrentShot() const;

  int priority = 0;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  Vec3 offset{0, 20, -14};       ///< From `follow`, along the world's axes.
  bool turnsWithTarget = false;  ///< Turns the offset by the heading of `follow`.
  Vec3 lookOffset{0};            ///< From `lookAt`, along the world's axes.
  float followDamping = 0.3F;    ///< About how many seconds the position lags.
  float lookDamping = 0.3F;      ///< The same for the point that it looks at.
  float fieldOfView = 0;         ///< Vertical; 0 keeps the real camera's own.

 private:
  /// A point that trails a moving goal in the same way at every frame rate.
  struct Trail {
    void Pursue(std::optional<Vec3> newGoal, float lag, float seconds);
    bool IsLeading() const { return goal || SqrLength(velocity) > 1e-6F; }

    std::optional<Vec3> goal;
    bool hasBegun = false;
    Vec3 point{0};
    Vec3 velocity{0};
  };

  void OnEnable() override;
  void OnDisable() override;

  Trail _eye;
  Trail _focus;
};

/// The noise channel of the virtual camera on the same object. It runs on unscaled time, and eases
/// into a new amplitude so that a shake neither starts nor ends with a jump.
class CameraNoise : public Component {
 public:
  static void Describe(Type<CameraNoise>& type);

  NoiseSignal Signal() const;

  std::shared_ptr<NoiseProfile> profile;
  float amplitudeGain = 0;
  float frequencyGain = 1;

 private:
  void OnLateFrame() override;

  float _time = 0;
  float _gain = 0;
};

}  // namespace sandfin
