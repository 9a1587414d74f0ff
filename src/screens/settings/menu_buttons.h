#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace sandfin {

class BtnShop : public Component {
 public:
  static void Describe(Type<BtnShop>& type);

  void OnPressed();
};

/// In a level, the settings that it opens also stop time.
class BtnSettings : public Component {
 public:
  static void Describe(Type<BtnSettings>& type);

  void OnPressed();
};

class BtnFishCollection : public Component {
 public:
  static void Describe(Type<BtnFishCollection>& type);

  void OnPressed();

 private:
  void OnFrame() override;

  Ref<SceneObject> _notificationPip;  ///< Shown while a sticker can be claimed.
};

/// Leaves it to its screen where "back" leads.
class BtnBack : public Component {
 public:
  static void Describe(Type<BtnBack>& type);

  void OnPressed();

  std::function<void()> _OnPressed;
};

/// Makes its object tremble for attention while it is active.
class ButtonShaker : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 _originPosition{0};
};

}  // namespace sandfin
