#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

class Image;
class ScrollRect;
class Sprite;
class TemplatePool;
class Text;

/// Lists the selected level's objectives and reward, and starts it.
class ScreenOverlayLevelStart : public ScreenBaseOf<ScreenOverlayLevelStart> {
 public:
  static void Describe(Type<ScreenOverlayLevelStart>& type);

  void OnBtnPlay();
  void OnBtnClose();

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnScreenExitComplete() override;
  void ListObjectives();

  Ref<RectTransform> _objectivesRoot;
  Ref<TemplatePool> _templatePool;
  Ref<Text> _levelText;
  Ref<Text> _molluscBonusText;
};

/// The card of a fact level.
class ScreenOverlayFactoid : public ScreenBaseOf<ScreenOverlayFactoid> {
 public:
  static void Describe(Type<ScreenOverlayFactoid>& type);

  void ConfigureAndShow(std::string title, std::string text, std::shared_ptr<Sprite> image);
  void OnBtnClose();

 private:
  Ref<Text> _factoidTitleText;
  Ref<Text> _factoidText;
  Ref<Image> _factoidImage;
  Ref<ScrollRect> _scrollRect;
};

/// Tells how far the player is from the endless mode.
class ScreenOverlayEndlessModeLocked : public ScreenBaseOf<ScreenOverlayEndlessModeLocked> {
 public:
  static void Describe(Type<ScreenOverlayEndlessModeLocked>& type);

  void OnBtnClose();

 private:
  void OnShowScreen() override;

  Ref<Text> _levelProgressText;
};

}  // namespace sandfin
