/*
 * Shows the level's word as a row of tiles and flies each found letter to its tile. `Configure`
 * lays out the tiles, and `OnCollectedLetter` then takes one, brings the row into view and sends a
 * token to it. The landing marks the tile and starts the fade that hides the row again. `CleanUp`
 * gives the tiles back, so `Configure` has to run again before more letters can land.
 */
#include "screens/hud/screen_layer_game_letters.h"

#include "engine/animation/canvas_tweens.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"
#include "screens/hud/hud_helpers.h"

namespace sandfin {

void ScreenLayerGameLetters::Describe(Type<ScreenLayerGameLetters>& type) {
  type.Base<ScreenBase>()
      .Field("_canvasGroup", &ScreenLayerGameLetters::_canvasGroup)
      .Field("_moverTemplatePool", &ScreenLayerGameLetters::_moverTemplatePool)
      .Field("_letterTemplatePool", &ScreenLayerGameLetters::_letterTemplatePool)
      .Field("_letterRoot", &ScreenLayerGameLetters::_letterRoot);
}

void ScreenLayerGameLetters::OnRegisterScreen() {
  ScreenBaseOf::OnRegisterScreen();
  Hud::FillPool(_moverTemplatePool);
  Hud::FillPool(_letterTemplatePool);
}

void ScreenLayerGameLetters::OnShowScreen() {
  ScreenBase::OnShowScreen();
  // The layer is showing throughout, but its row stays invisible until a letter fades it in.
  if (_canvasGroup) _canvasGroup->alpha = 0;
}

void ScreenLayerGameLetters::OnExitScreen() {
  ScreenBase::OnExitScreen();
  _tokenSequences.KillAll(_moverTemplatePool);
}

void ScreenLayerGameLetters::Configure(std::u32string_view letters) {
  _availableUILetters = UILetter::LayOut(letters, _letterTemplatePool, _letterRoot);
}

void ScreenLayerGameLetters::OnCollectedLetter(char32_t letter, Vec3 fromPos) {
  FadeRow(1, /*delay=*/0);
  const Ref<UILetter> tile = UILetter::TakeFirst(_availableUILetters, letter);
  if (!tile) return;

  const Vec3 from = TokenSequences::ToCanvas(fromPos, Camera::Main());
  const Ref<SceneObject> token =
      _tokenSequences.Fly(_moverTemplatePool, from, tile->GetTransform().Position(), [this, tile] {
        tile->OnCollected();
        FadeRow(0, /*delay=*/3);
      });
  if (token) token->GetComponent<UILetterMover>()->Configure(EncodeUtf8({&letter, 1}));
}

void ScreenLayerGameLetters::CleanUp() {
  // Flights end before the tiles go back to the pool, since each landing still holds a tile to
  // mark.
  _tokenSequences.KillAll(_moverTemplatePool);
  Hud::ReturnAll(_letterTemplatePool);
  _availableUILetters.clear();
}

void ScreenLayerGameLetters::FadeRow(float alpha, float delay) {
  if (!_canvasGroup) return;
  // A fade-out waits 3 seconds before it starts. Without this kill, a letter found during that
  // wait would fade the row in, only for the older fade to hide it.
  Tweens::Kill(_canvasGroup);
  Tweens::Fade(_canvasGroup, alpha, 0.5F).SetDelay(delay);
}

}  // namespace sandfin
