#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

enum class EUpdateType { UPDATE, FIXED_UPDATE, LATE_UPDATE, MANUAL };

/// Makes its object follow a target's position and angles, each axis with its own smoothing.
class SmoothedTransform : public Component {
 public:
  enum class ESmoothingType {
    IGNORE,
    NO_SMOOTH,
    EXP,     ///< Closes the share `_param` of the gap in every step.
    LAMBDA,  ///< Halves the gap every `_param` seconds.
  };

  struct SmoothingSpec {
    static void Describe(Type<SmoothingSpec>& type);
    float Smooth(float value, float target, float dt) const;

    ESmoothingType _type = ESmoothingType::IGNORE;
    float _param = 0;
  };

  static void Describe(Type<SmoothedTransform>& type);

  /// Without a target the object keeps still.
  void SetTarget(Ref<Transform> newTarget) { _targetTransform = newTarget; }

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void Step(float dt);

  Ref<Transform> _targetTransform;
  EUpdateType _updateType = EUpdateType::UPDATE;
  SmoothingSpec _smoothingSpecPosX, _smoothingSpecPosY, _smoothingSpecPosZ;
  SmoothingSpec _smoothingSpecRotX, _smoothingSpecRotY, _smoothingSpecRotZ;
  float _timeSinceFixedStep = 0;
};

}  // namespace sandfin
