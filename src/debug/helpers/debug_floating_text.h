#pragma once

#include "engine/core/wait.h"
#include "framework/pools/on_demand_template_pool.h"

namespace sandfin {

class Text;

/// A pool whose items all go back at the end of every frame.
template <class T, class ItemT>
class DebugRenderTemplatePool : public OnDemandTemplatePool<T, ItemT> {
  void OnEnable() override { ReturnAfterEachFrame(); }
  void OnDisable() override { this->StopRoutines(); }

  Routine ReturnAfterEachFrame() {
    while (this->IsActiveAndEnabled()) {
      co_await EndOfFrame();
      this->DestroyAllInstances();
    }
  }
};

/// A label in the world that faces a camera.
class DebugFloatingText : public Component {
 public:
  static void Describe(Type<DebugFloatingText>& type);

  /// Shows a label for this frame only. The offset is along the camera's axes.
  static void Draw(Vec3 position, Vec3 camSpaceOffset, std::string text, Color colour,
                   Ref<Transform> cameraTrans);

  void SetText(std::string newText);
  void SetColour(Color newColour);
  void SetCamera(Ref<Transform> newCameraTrans);

 private:
  void OnLateFrame() override { FaceCamera(); }
  void FaceCamera();

  Ref<Text> _uiText;
  Ref<Transform> _cameraTrans;
};

class DebugFloatingTextPool
    : public DebugRenderTemplatePool<DebugFloatingTextPool, DebugFloatingText> {
  Ref<SceneObject> _pTemplate() const override;
};

}  // namespace sandfin
