#pragma once

#include "engine/animation/ease.h"
#include "engine/camera_rig/virtual_camera.h"

namespace sandfin {

/// How long the change between two virtual cameras takes. They go by the names of their objects;
/// an empty name stands for any.
struct CameraBlend {
  static void Describe(Type<CameraBlend>& type);

  std::string from;
  std::string to;
  float seconds = 1;
};

/// Makes the camera on its object show the enabled virtual camera of highest priority, and blends
/// when that changes, also in the middle of a blend. Among equals the live one stays.
class CameraRig : public Component {
 public:
  static void Describe(Type<CameraRig>& type);

  /// The frame loop's step.
  static void UpdateAll();

  /// The one that it shows or is blending to; none when there is no virtual camera.
  Ref<VirtualCamera> LiveCamera() const;

  float blendSeconds = 1;
  Ease blendEase = Ease::InOutSine;
  std::vector<CameraBlend> blends;  ///< The first that fits takes the place of `blendSeconds`.

 private:
  /// A virtual camera that still shows. Each fades in over all those before it.
  struct Layer {
    Ref<VirtualCamera> camera;
    Shot shot;
    float seconds = 0;
    float age = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void Update(float seconds);
  float SecondsToBlendTo(const VirtualCamera& next) const;
  void Show(const Shot& shot);

  std::vector<Layer> _layers;
  float _ownFieldOfView = 0;
};

}  // namespace sandfin
