#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Fades, or switches off for the pointer, its object and everything below it.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  /// Whether every group that applies to the transform is interactable.
  static bool AllowsInteraction(const Transform& transform);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;  ///< When false, the pointer goes through to what is behind.
  bool ignoreParentGroups = false;
};

}  // namespace sandfin
