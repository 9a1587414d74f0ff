#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/global_defines.h"

namespace sandfin {

class Image;
class Material;
class ParticleSystem;
class Text;
struct FishData;

/// One fish's sticker, which fills up with its catches and pays a reward once it is full.
class FishCollectionSlot : public Component {
 public:
  static void Describe(Type<FishCollectionSlot>& type);

  void OnTapped();

  /// Shows the sticker that the fish's catches so far earn. The album also calls it before it
  /// shows, so that the sticker has its picture drawn first.
  void ShowSticker();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  float TargetFill() const;
  void SetClaimable(bool isClaimable);
  void OnAppPause() override { PayReward(); }
  void Celebrate();
  void SendReward();
  void PayReward();

  eFishType _type = eFishType::GOLDEN_REDFISH;
  Ref<Image> _stickerImg;
  Ref<SceneObject> _btnTapToCollect;
  Ref<ParticleSystem> _claimPfx;
  Ref<SceneObject> _molluscReward;
  Ref<Text> _rewardText;

  std::shared_ptr<Material> _material;
  const FishData* _data = nullptr;
  bool _isClaimable = false;
  int _seenNumCollected = 0;  ///< The count of the last showing, which the fill moves to.
  int _rewardInFlight = 0;
};

/// The label that rises from a claimed sticker. It takes its amount when it is first shown.
class FishCollectionMolluscsReward : public Component {
 public:
  static void Describe(Type<FishCollectionMolluscsReward>& type);

  int _pRewardAmount = 0;

 private:
  void OnCreate() override;

  Ref<Text> _amountText;
};

}  // namespace sandfin
