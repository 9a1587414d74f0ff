#pragma once

#include <deque>

#include "screens/comics/comic_element.h"
#include "ui/screens/screen_base.h"

namespace sandfin {

class Animation;
class Image;
class Sprite;

/// Plays a comic on a clock of its own, which starts once the comic's videos are prepared and halts
/// at each tap stop.
class ScreenComicPopup : public ScreenBaseOf<ScreenComicPopup> {
 public:
  static void Describe(Type<ScreenComicPopup>& type);

  /// By its index in `_comicsRefs`. Does nothing while a comic is showing.
  void PlayComic(int comic);
  void OnBtnTap();
  void SetComicMotionStage(eComicMotionStage stage) { _pComicMotionStage = stage; }

  bool _pShowBackground() const;
  void _pShowBackground(bool isShown);

  int _pComic = 0;
  float _pComicTime = 0;
  bool _pComicUpdate = false;     ///< The clock has started.
  bool _pAllowQuickSkip = false;  ///< A tap now would skip to the next stop.
  bool _pPlayMusic = true;
  bool _pAutoDismiss = false;
  std::optional<std::string> _pSoundToPlayOnNextComicLoaded;
  eComicMotionStage _pComicMotionStage = eComicMotionStage::IN;
  std::vector<Ref<ComicElement>> _pComicElements;

 private:
  void OnRegisterScreen() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void OnScreenExitComplete() override;
  void OnDeviceBackButtonPressed(bool& isHandled) override;
  void OnFrame() override;

  void LoadComic(Ref<SceneObject> comicTemplate);
  void SetUpComic(SceneObject& comic);
  void PrepareVideos();
  void HaltAtStops();
  void Close();
  void ShowTap(bool hasButton, bool hasPrompt);
  void DestroyComics();
  bool HasPendingStop() const { return _tapIndex < std::ssize(_tapTimes); }

  Ref<Animation> _animation;
  Ref<SceneObject> _sceneObjectTap;
  Ref<SceneObject> _sceneObjectTxtTap;
  Ref<Transform> _transComicParent;
  Ref<SceneObject> _sceneObjectLoading;
  Ref<SceneObject> _sceneObjectBackground;
  std::vector<Ref<SceneObject>> _comicsRefs;
  Ref<Image> _imgBackground;
  std::shared_ptr<Sprite> _defaultBackgroundSprite;
  std::shared_ptr<Sprite> _IntroBackgroundSprite;

  bool _exit = false;
  int _comicIndex = 0;
  Ref<SceneObject> _sceneObjectComic;
  std::deque<Ref<VideoPlayer>> _videos;  ///< Those still to prepare.
  std::vector<float> _tapTimes;
  int _tapIndex = 0;
  bool _allowTapQuickSkip = false;
  bool _comicEnded = false;
  bool _comicLoaded = false;
  bool _allVideosPrepared = true;
};

}  // namespace sandfin
