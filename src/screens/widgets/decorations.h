#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class Animation;
class Canvas;
class Image;

/// Tilts its object with the device, where that has a gyroscope.
class GyroRotator : public Component {
 public:
  static void Describe(Type<GyroRotator>& type);

 private:
  void OnCreate() override;
  void OnFrame() override;

  float _sensitivity = 10;
  float _clampedAngle = 20;
  float _rotSpeed = 2;
  bool _hasGyro = false;
};

/// Stays clear for a random while, and then plays its clip at a random speed.
class Wave : public Component {
 public:
  static void Describe(Type<Wave>& type);

 private:
  void OnCreate() override;

  Ref<Image> _image;
  Ref<Animation> _animation;
};

/// Turns a picture that faces left to face the way its root moves.
class UITrawler : public Component {
 public:
  static void Describe(Type<UITrawler>& type);

 private:
  void OnFirstFrame() override { _prevPosX = _root->Position().x; }
  void OnFrame() override;

  Ref<Transform> _root;
  float _prevPosX = 0;
};

/// Gives a canvas in the world the scene's main camera.
class WorldSpaceUI : public Component {
 public:
  static void Describe(Type<WorldSpaceUI>& type);

 private:
  void OnEnable() override;

  Ref<Canvas> _canvas;
};

/// Lets the last event of an effect's clip switch the effect off.
class UIOneShotEffect : public Component {
 public:
  static void Describe(Type<UIOneShotEffect>& type);

  void DisableSelf() { Owner().SetActive(false); }
};

}  // namespace sandfin
