#pragma once

#include "framework/pools/template_pool.h"
#include "screens/hud/ui_letter.h"

namespace sandfin {

class Image;
class RectTransform;
class Sprite;
struct LevelObjective;

/// A row that tells one objective, how far it has come, and whether it was met.
class UIObjective : public Component, public TemplatePool::IPoolCallbacks {
 public:
  static void Describe(Type<UIObjective>& type);

  /// Replaces the pool's rows under the root by those of the level in play, with their progress.
  static void ListLevelObjectives(Ref<TemplatePool> pool, Ref<RectTransform> root);

  void Configure(const LevelObjective& objective, bool showProgress);

  /// An objective that is not complete gets its cross only once the level is over.
  void MarkComplete(bool isComplete);

  void OnInstantiated(Ref<TemplatePool>) override {}
  void OnAllocatedFromPool() override;
  void OnReturnToPool() override {}

 private:
  Ref<Text> _objectiveText;
  Ref<SceneObject> _completeTick;
  Ref<SceneObject> _uncompleteCross;
  Ref<SceneObject> _progressPanel;
  Ref<Text> _progressText;
  Ref<Image> _icon;
  std::vector<std::shared_ptr<Sprite>> _icons;  ///< In the order of `eLevelObjectiveType`.
};

/// The row of the level's word, with the letters found so far. It fills itself when enabled.
class UIObjectiveCollectLetters : public Component {
 public:
  static void Describe(Type<UIObjectiveCollectLetters>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> _completeTick;
  Ref<SceneObject> _completeCross;
  Ref<TemplatePool> _letterTemplatePool;
  Ref<RectTransform> _letterRoot;

  UILetter::Row _availableUILetters;
};

}  // namespace sandfin
