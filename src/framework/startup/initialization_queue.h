#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

/// On creation, runs every unfinished `IInitializable` of the loaded scenes, one at a time and each
/// after its dependencies.
class InitializationQueue : public Component {
 public:
  /// Static, since an item may load a scene and so destroy the queue in the middle of its run.
  static Task<> RunInitialiseQueue();

 private:
  void OnCreate() override { RunInitialiseQueue(); }
};

namespace InitialisationQueueCreator {

/// Makes a queue, where one is needed, for the current scene and after every later scene load.
void SetupSceneListener();

}  // namespace InitialisationQueueCreator
}  // namespace sandfin
