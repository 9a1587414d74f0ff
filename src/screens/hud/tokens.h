#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Camera;
class Image;
class TemplatePool;
class Text;

/// The flights of a screen's reward tokens to their counters.
class TokenSequences {
 public:
  /// Where a place in the world appears on the main canvas; the origin when it cannot be told.
  static Vec3 ToCanvas(Vec3 worldPos, Ref<Camera> camera);

  /// A token lifts, swells and flies between two canvas points. On arrival it sounds, goes back to
  /// its pool and calls `onArrival`. Gives the token, or none when the pool has none to give.
  Ref<SceneObject> Fly(Ref<TemplatePool> pool, Vec3 from, Vec3 to, std::function<void()> onArrival);

  /// Takes the tokens in flight away. They never arrive.
  void KillAll(Ref<TemplatePool> pool);

 private:
  std::vector<Tween> _sequences;
};

/// Makes a counter swell and settle at its resting scale, as when a token lands on it.
void PulseCounter(Ref<Transform> counter, Vec3 restingScale = Vec3(1));

/// A newly collected fish on its way to the album.
class UICollectionToken : public Component {
 public:
  static void Describe(Type<UICollectionToken>& type);

  void Configure(eFishType fish);

 private:
  Ref<Image> _img;
};

/// A letter on its way to its tile.
class UILetterMover : public Component {
 public:
  static void Describe(Type<UILetterMover>& type);

  void Configure(const std::string& text);

 private:
  Ref<Text> _text;
};

/// Marks the template of a boost on its way to the button.
class UISpeedBoostToken : public Component {};

}  // namespace sandfin
