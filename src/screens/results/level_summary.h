#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class RectTransform;
class TemplatePool;
class Text;

/// What a won and a lost level both show, for a screen to inherit: its title, stars and objectives.
class LevelSummary {
 protected:
  template <class T>
  static void DescribeSummary(Type<T>& type) {
    type.Field("_objectivesRoot", &LevelSummary::_objectivesRoot)
        .Field("_templatePool", &LevelSummary::_templatePool)
        .Field("_levelText", &LevelSummary::_levelText)
        .Field("_stars", &LevelSummary::_stars);
  }

  void InitialiseSummary();

  /// Everything but the stars, which each screen reveals at its own pace.
  void ShowSummary();
  void ClearSummary();

  /// Shows the star if it was earned, and tells whether it was.
  bool RevealStar(int index);
  int StarCount() const { return static_cast<int>(_stars.size()); }

 private:
  Ref<RectTransform> _objectivesRoot;
  Ref<TemplatePool> _templatePool;
  Ref<Text> _levelText;
  std::vector<Ref<SceneObject>> _stars;
};

}  // namespace sandfin
