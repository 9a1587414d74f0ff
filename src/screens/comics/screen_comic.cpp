#include "screens/comics/screen_comic.h"

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"
#include "game/flow/project_analytics.h"
#include "services/audio/tervane_audio.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void ScreenComic::Describe(Type<ScreenComic>& type) {
  type.Base<ScreenBase>()
      .Required("_comicRoot", &ScreenComic::_comicRoot)
      .Handler("OnBtnClose", &ScreenComic::OnBtnClose);
}

void ScreenComic::ShowComic(Ref<SceneObject> comicTemplate, bool isLeftUp) {
  DestroyComic();
  _isLeftUp = isLeftUp;
  _isClosed = false;
  _comicSceneObject = Instantiate(comicTemplate, {.parent = _comicRoot,
                                                  .position = _comicRoot->Position(),
                                                  .rotation = _comicRoot->Rotation()});
  // Asked for once it holds the comic, the flow waits for all its panels' pictures, those that
  // come in later too, while the screen before it stays.
  if (!_pIsShowing()) Facades<ScreenFacade>::Instance()->ShowScreen(this);
}

void ScreenComic::OnBtnClose() {
  if (!IsOpen() || _isClosed) return;
  if (!std::exchange(_hasTapped, true)) return Tweens::CompleteAll();
  if (_comicSceneObject) ProjectAnalytics::OnComicWatched(_comicSceneObject->Name());
  _isClosed = true;
  if (!_isLeftUp) EndFlow();
}

void ScreenComic::OnShowScreen() {
  ScreenBaseOf::OnShowScreen();
  TervaneAudio::PlayMusic("MUSIC_COMIC", 1);
  TervaneAudio::MuteChannel(eMixerChannel::SFX);
  _hasTapped = false;
}

void ScreenComic::OnScreenExitComplete() {
  // The base calls back whoever waits for the exit, and they may show the next comic.
  DestroyComic();
  TervaneAudio::PlayMusic("MUSIC_FRONTEND", 1);
  TervaneAudio::UnMuteChannel(eMixerChannel::SFX);
  ScreenBaseOf::OnScreenExitComplete();
}

void ScreenComic::DestroyComic() {
  if (_comicSceneObject) Destroy(std::exchange(_comicSceneObject, nullptr));
}

}  // namespace sandfin
