#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// Starts a module when the shark first touches its trigger.
class FtueModuleStartTrigger : public Component {
 public:
  static void Describe(Type<FtueModuleStartTrigger>& type);

 private:
  void OnCreate() override;
  void OnTriggerEnter(Ref<Collider> other) override;

  std::string _module;
  bool _isComplete = false;
};

/// Starts the tutorial level's first module.
class FtueSceneController : public Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace sandfin
