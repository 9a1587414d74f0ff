#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class BoxCollider;

/// Completes the current stage when the shark swims into it, once.
class StageExit : public Component {
 public:
  static void Describe(Type<StageExit>& type);

 private:
  friend class LevelStage;

  void OnTriggerEnter(Ref<Collider> other) override;

  Ref<BoxCollider> _collider;  ///< The trigger, for designers: whichever collider fires counts.
};

/// One stretch of a level. A level's stages are played in the order of their names.
class LevelStage : public Component {
 public:
  static void Describe(Type<LevelStage>& type);

  Ref<StageExit> _pExit() const { return _exit; }
  void OnStart() {}

  /// Gives an empty stage a start, an exit and a blocker to begin from.
  void Setup();

 private:
  void OnCreate() override;
  Ref<SceneObject> AddBox(std::string name, Vec3 position, Vec3 size, bool isTrigger);

  Ref<Transform> _startPoint;
  Ref<StageExit> _exit;
  Ref<SceneObject> _stageBlocker;
  Ref<BoxCollider> _stageBlockerCollider;  ///< The blocker's wall, for designers to size.
};

/// A designer's note of which templates replace which when a level is restyled.
class LevelTemplateSwapper : public Component {
 public:
  static void Describe(Type<LevelTemplateSwapper>& type);

 private:
  std::vector<Ref<SceneObject>> _oldTemplates;
  std::vector<Ref<SceneObject>> _newTemplates;
};

}  // namespace sandfin
