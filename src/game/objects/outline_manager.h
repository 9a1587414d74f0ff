#pragma once

#include "engine/render/outline.h"

namespace sandfin {

/// Passes on the notice that a renderer of its object has come into view.
class MeshRendererVisibilityChecker : public Component, public VisibilityListener {
 public:
  Event<> _OnBecameVisible;

 private:
  void OnBecameVisible() override { _OnBecameVisible.Raise(); }
};

/// Outlines its object for a few seconds, the first time that comes into view.
class OutlineManager : public Component {
 public:
  static void Describe(Type<OutlineManager>& type);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnVisible();
  void SetMode(OutlineMode mode);

  float _visibilityTime = 3;
  float _activationDistance = 0;  ///< For designers; coming into view is what starts the outline.
  std::vector<Ref<Outline>> _outlines;

  bool _isVisible = false;
  bool _hasShownOutline = false;
  float _visibilityTimer = 0;
};

}  // namespace sandfin
