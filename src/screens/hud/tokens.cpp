/*
 * Flies reward tokens from the world to counters on the canvas. A screen turns a world position
 * into a canvas point, takes a token from its pool and sends it off in a tween sequence, which the
 * list keeps so that leaving the screen can stop it. The two small components only set what a
 * token shows.
 */
#include "screens/hud/tokens.h"

#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "game/data/fish_collection_data.h"
#include "screens/hud/hud_helpers.h"
#include "services/audio/tervane_audio.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

Vec3 TokenSequences::ToCanvas(Vec3 worldPos, Ref<Camera> camera) {
  if (!camera) return Vec3(0);
  const Vec2 pixel(camera->WorldToScreenPoint(worldPos));
  return Facades<ScreenFacade>::Instance()->ScreenToCanvasWorldPoint(pixel).value_or(Vec3(0));
}

Ref<SceneObject> TokenSequences::Fly(Ref<TemplatePool> pool, Vec3 from, Vec3 to,
                                     std::function<void()> onArrival) {
  const Ref<SceneObject> token = pool ? pool->AllocateFromPool(from) : nullptr;
  if (!token) return nullptr;
  Transform& transform = token->GetTransform();
  // A pooled token may still carry a tween or an odd scale from its last use.
  Tweens::Kill(transform);
  transform.SetLocalScale(Vec3(1));

  const auto arrive = [pool, token, onArrival = std::move(onArrival)] {
    TervaneAudio::PlaySFX("COLLECTED");
    // The token is back in the pool before the callback runs, so the callback may start another
    // flight with it.
    pool->ReturnToPool(token);
    if (onArrival) onArrival();
  };
  // Drops the sequences that have ended, so the list does not grow with each token.
  std::erase_if(_sequences, std::not_fn(&Tween::IsRunning));
  // The steps run one after another: 0.35 s up, 0.25 s of swelling and 0.5 s to the target, so
  // arrival comes 1.1 s after the start.
  _sequences.push_back(
      Sequence()
          .Append(
              Tweens::Move(transform, from + 0.2F * transform.Up(), 0.35F).SetEase(Ease::InCirc))
          .Append(Tweens::PunchScale(transform, Vec3(0.5F), 0.25F))
          .Append(Tweens::Move(transform, to, 0.5F).SetEase(Ease::InCirc))
          .OnComplete(pool.Get(), arrive));
  return token;
}

void TokenSequences::KillAll(Ref<TemplatePool> pool) {
  // The list is emptied before the first kill. The tokens go back to the pool only after their
  // tweens have stopped moving them.
  std::ranges::for_each(std::exchange(_sequences, {}), &Tween::Kill);
  Hud::ReturnAll(pool);
}

void PulseCounter(Ref<Transform> counter, Vec3 restingScale) {
  if (!counter) return;
  Tweens::Kill(counter);
  // Without this reset, a pulse that cuts off another would start from a half-swollen scale, and
  // the counter would drift from its size.
  counter->SetLocalScale(restingScale);
  Tweens::PunchScale(counter, 0.2F * restingScale, 0.25F);
}

void UICollectionToken::Describe(Type<UICollectionToken>& type) {
  type.Field("_img", &UICollectionToken::_img);
}

void UICollectionToken::Configure(eFishType fish) {
  const FishData* data = FishCollectionData::_pInstance()->GetData(fish);
  if (_img && data) _img->SetSprite(data->IconCollected);
}

void UILetterMover::Describe(Type<UILetterMover>& type) {
  type.Field("_text", &UILetterMover::_text);
}

void UILetterMover::Configure(const std::string& text) {
  GameExtensions::SetTextIfChanged(_text, text);
}

}  // namespace sandfin
