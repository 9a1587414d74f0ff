/*
 * Plays one comic at a time as a pop-up, timed by `_pComicTime`, a clock that can be held or
 * moved. PlayComic picks the comic, OnShowScreen resets the state and builds it, and OnFrame then
 * prepares the videos one by one, advances the clock and holds it at the stop that `_tapIndex`
 * points to. Taps jump to a stop or release it. Close starts the out clip, after which OnFrame
 * ends the flow, and OnScreenExitComplete destroys the comic.
 */
#include "screens/comics/screen_comic_popup.h"

#include "engine/animation/animation.h"
#include "engine/canvas/image.h"
#include "engine/video/video_player.h"
#include "framework/utility/extensions.h"
#include "screens/comics/comic_helpers.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

constexpr const char* kInClip = "ScreenComicPopup_In";
constexpr const char* kOutClip = "ScreenComicPopup_Out";

}  // namespace

void ScreenComicPopup::Describe(Type<ScreenComicPopup>& type) {
  type.Base<ScreenBase>()
      .Field("_animation", &ScreenComicPopup::_animation)
      .Field("_sceneObjectTap", &ScreenComicPopup::_sceneObjectTap)
      .Field("_sceneObjectTxtTap", &ScreenComicPopup::_sceneObjectTxtTap)
      .Field("_transComicParent", &ScreenComicPopup::_transComicParent)
      .Field("_sceneObjectLoading", &ScreenComicPopup::_sceneObjectLoading)
      .Field("_sceneObjectBackground", &ScreenComicPopup::_sceneObjectBackground)
      .Field("_comicsRefs", &ScreenComicPopup::_comicsRefs)
      .Field("_imgBackground", &ScreenComicPopup::_imgBackground)
      .Field("_defaultBackgroundSprite", &ScreenComicPopup::_defaultBackgroundSprite)
      .Field("_IntroBackgroundSprite", &ScreenComicPopup::_IntroBackgroundSprite)
      .Handler("OnBtnTap", &ScreenComicPopup::OnBtnTap)
      .Handler("SetComicMotionStage", &ScreenComicPopup::SetComicMotionStage);
}

void ScreenComicPopup::PlayComic(int comic) {
  if (_pIsShowing()) return;
  // Stored before the overlay is asked for, since OnShowScreen picks the comic by it.
  _pComic = comic;
  ShowPopupOverlay(this);
  _pAllowQuickSkip = false;
}

bool ScreenComicPopup::_pShowBackground() const {
  return _sceneObjectBackground && _sceneObjectBackground->IsActiveSelf();
}

void ScreenComicPopup::_pShowBackground(bool isShown) {
  Extensions::SetActiveIfChanged(_sceneObjectBackground, isShown);
}

void ScreenComicPopup::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  DestroyComics();
}

void ScreenComicPopup::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  Extensions::SetActiveIfChanged(_sceneObjectLoading, false);
  // Cleared before LoadComic, which sets `_comicLoaded` and may set `_allowTapQuickSkip`. Cleared
  // after it, they would keep OnFrame from ever starting the comic.
  _exit = _allowTapQuickSkip = _comicEnded = _comicLoaded = false;
  if (_animation) _animation->Play(kInClip);
  _tapTimes.clear();
  _videos.clear();

  _comicIndex = _pComic;
  const bool hasTemplate = _comicIndex >= 0 && _comicIndex < std::ssize(_comicsRefs);
  if (hasTemplate) LoadComic(_comicsRefs[_comicIndex]);
  // An index outside `_comicsRefs`, such as 3 with three comics, shows the button and its prompt
  // at once. As there are no tap times then, OnBtnTap closes the pop-up on the first tap.
  ShowTap(!hasTemplate, !hasTemplate);

  _tapIndex = 0;
  _pComicTime = 0;
  _pComicUpdate = _pAllowQuickSkip = false;
}

void ScreenComicPopup::LoadComic(Ref<SceneObject> comicTemplate) {
  Log::Info("ScreenComicPopup Comic Loaded...");
  if (_transComicParent && comicTemplate) {
    _sceneObjectComic = Instantiate(comicTemplate, {.parent = _transComicParent});
    SetUpComic(*_sceneObjectComic);
  } else if (_transComicParent) {
    Log::Error("ScreenComicPopup: the comic object is null");
  }
  // A comic without videos counts as prepared straight away. Otherwise only the first is started
  // here, and PrepareVideos starts the others in turn.
  _allVideosPrepared = _videos.empty();
  if (!_allVideosPrepared) _videos.front()->Prepare();
  _comicLoaded = true;
  if (_pSoundToPlayOnNextComicLoaded) TervaneAudio::PlaySFX(*_pSoundToPlayOnNextComicLoaded);
}

void ScreenComicPopup::SetUpComic(SceneObject& comic) {
  _pComicElements = comic.GetComponentsInChildren<ComicElement>(/*includeInactive=*/true);
  // All elements are initialised, and the stage is set, before the first of them hears that it is
  // shown.
  for (const Ref<ComicElement>& element : _pComicElements) element->Initialise();
  _pComicMotionStage = eComicMotionStage::IN;
  for (const Ref<ComicElement>& element : _pComicElements) {
    if (element->IsEnabled()) element->OnShowScreen();
  }

  // If a comic holds several tap controls, the last one found decides.
  for (const auto& control : comic.GetComponentsInChildren<ComicTapControl>(true)) {
    _tapTimes = control->_pTapTimes();
    _allowTapQuickSkip = control->_pCanTapToSkip();
    _pAutoDismiss = control->_pAutoDismiss();
  }
  const auto videos = comic.GetComponentsInChildren<VideoPlayer>(/*includeInactive=*/true);
  _videos.assign(videos.begin(), videos.end());
}

void ScreenComicPopup::OnFrame() {
  ScreenBaseOf::OnFrame();
  if (_comicLoaded && !_exit) {
    // Comes before the clock, so that the comic can start in the very frame in which its last
    // video is done. The clock also waits for the in clip to end.
    PrepareVideos();
    if (_animation && !_animation->IsPlaying() && _allVideosPrepared) {
      _pComicTime += Time::Delta();
      _pComicUpdate = true;
    }
    // Comes after the clock has moved, so that a step past a stop is taken back within the same
    // frame.
    HaltAtStops();
  }
  if (_exit && !(_animation && _animation->IsPlaying(kOutClip))) TryEndFlow();
}

// Works on the front of the queue, which holds at least one entry whenever `_allVideosPrepared` is
// false. With two videos, the end of the first starts the second, and the end of the second
// empties the queue and lets the clock run.
void ScreenComicPopup::PrepareVideos() {
  if (_allVideosPrepared) return;
  // One that has failed is passed over too, or the comic would never start.
  if (_videos.front() && _videos.front()->IsPreparing()) return;
  _videos.pop_front();
  _allVideosPrepared = _videos.empty();
  if (!_allVideosPrepared) {
    if (_videos.front()) _videos.front()->Prepare();
    return;
  }
  Extensions::SetActiveIfChanged(_sceneObjectLoading, false);
}

void ScreenComicPopup::HaltAtStops() {
  _pAllowQuickSkip = false;
  if (!HasPendingStop()) return;
  // With stops at 2 and 5 seconds, a clock at 1.2 is still on its way to the first, and a tap can
  // skip only if the comic's control allows it. At 2.01 it is set back to 2, and again on each
  // frame until a tap moves `_tapIndex` on.
  if (_pComicTime <= _tapTimes[_tapIndex]) {
    _pAllowQuickSkip = _allowTapQuickSkip;
    return ShowTap(_allowTapQuickSkip, false);
  }
  _pComicTime = _tapTimes[_tapIndex];
  // With auto-dismissal, reaching the stop ends the comic without a tap.
  if (_pAutoDismiss) return Close();
  ShowTap(true, true);
}

void ScreenComicPopup::OnBtnTap() {
  if (_tapTimes.empty()) return Close();
  if (!HasPendingStop()) return;
  if (_pAllowQuickSkip) {
    // Only moves the clock. The next step carries it just past the stop, where HaltAtStops holds
    // it and shows the prompt, so leaving the stop takes another tap.
    _pComicTime = _tapTimes[_tapIndex];
    return;
  }
  ShowTap(false, false);
  ++_tapIndex;
  // The tap that releases the last stop also closes the comic, so nothing timed after that stop is
  // played.
  if (!HasPendingStop()) Close();
}

void ScreenComicPopup::OnDeviceBackButtonPressed(bool& isHandled) {
  // Claims the press, and closes only if nobody had claimed it before.
  if (!std::exchange(isHandled, true)) Close();
}

// Can be called repeatedly, but only the first call has an effect, so the out clip is not
// restarted. Setting `_exit` also stops the clock and lets OnFrame end the flow when the clip is
// over.
void ScreenComicPopup::Close() {
  if (std::exchange(_exit, true)) return;
  if (_animation) _animation->Play(kOutClip);
  _pAllowQuickSkip = false;
  ShowTap(false, false);
}

void ScreenComicPopup::ShowTap(bool hasButton, bool hasPrompt) {
  Extensions::SetActiveIfChanged(_sceneObjectTap, hasButton);
  Extensions::SetActiveIfChanged(_sceneObjectTxtTap, hasPrompt);
}

void ScreenComicPopup::OnExitScreen() {
  ScreenBaseOf::OnExitScreen();
  // These options hold for one showing. They are reset on the way out, as a reset in OnShowScreen
  // would wipe what a caller had set before PlayComic.
  _pShowBackground(true);
  _pPlayMusic = true;
  _pSoundToPlayOnNextComicLoaded.reset();
  _pAutoDismiss = false;
}

void ScreenComicPopup::OnScreenExitComplete() {
  // Destroyed before the base is called, as in ScreenComic: a comic shown from the base's callback
  // would otherwise be destroyed with the old one.
  DestroyComics();
  ScreenBaseOf::OnScreenExitComplete();
}

void ScreenComicPopup::DestroyComics() {
  if (!_transComicParent) return;
  for (const Ref<Transform>& child : _transComicParent->Children()) Destroy(child->Owner());
}

}  // namespace sandfin
