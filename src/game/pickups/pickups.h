#pragma once

#include "engine/scene/scene_object.h"

namespace sandfin {

class GameManager;

/// Something that the shark takes by swimming into it.
class PickupBase : public Component {
 public:
  static void Describe(Type<PickupBase>& type);

 protected:
  virtual void OnPickup(GameManager& game);

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  Task<> Respawn();

  float _respawnTime = 0;  ///< At 0 it never comes back.
};

class PickupMollusc : public PickupBase {
  void OnPickup(GameManager& game) override;
};

/// Stays where it is while the shark can hold no more boosts.
class PickupSpeedBoost : public PickupBase {
  void OnPickup(GameManager& game) override;
};

/// One letter of the level's word.
class PickupLetter : public PickupBase {
 public:
  struct LetterData {
    static void Describe(Type<LetterData>& type);

    std::string Letter;
    Ref<SceneObject> Visual;
  };

  static void Describe(Type<PickupLetter>& type);

  void Configure(char32_t letter);

 private:
  void OnFrame() override;
  void OnPickup(GameManager& game) override;

  std::vector<LetterData> _letterData;
  char32_t _letter = 0;
};

}  // namespace sandfin
