#pragma once

#include "framework/startup/initialization_object.h"

namespace sandfin {

class PipelineSettings;

/// Picks the pipeline settings that suit the device. It depends on the `FidelityFacade`.
class GraphicsRendererManager : public InitializationObject {
 public:
  static void Describe(Type<GraphicsRendererManager>& type);

  Task<> Initialize() override;

 private:
  std::shared_ptr<PipelineSettings> _defaultRenderer;
  std::shared_ptr<PipelineSettings> _lowRenderer;
};

/// Switches its object off on a device of low fidelity.
class PostProcessingDisabler : public Component {
  void OnCreate() override;
};

}  // namespace sandfin
