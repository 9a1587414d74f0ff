#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Rope;

/// Shows the next of its comics at each press of the space bar.
class ComicViewer : public Component {
 public:
  static void Describe(Type<ComicViewer>& type);

 private:
  void OnFrame() override;

  Ref<Transform> _comicRoot;
  std::vector<Ref<SceneObject>> _comicTemplates;
  int _currentComicIndex = 0;
  Ref<SceneObject> _currentComic;
};

/// Marks a rope whose particles an editor should show with their axes. The game draws nothing.
class DebugParticleFrames : public Component {
 public:
  static void Describe(Type<DebugParticleFrames>& type);

  Ref<Rope> actor;
  float size = 1;

 private:
  void OnCreate() override;
};

}  // namespace sandfin
