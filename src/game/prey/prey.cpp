/*
 * Runs a prey from the choice of its kind until it is eaten, netted or put to flight. Creation
 * picks one kind by weight and sets up the path and the Fov; each frame then advances the fade and
 * the alert colour and checks for the shark. Fleeing and being netted both end the watch through
 * StopWatching, and their flags keep OnFrame from starting it again.
 */
#include "game/prey/prey.h"

#include "engine/animation/animator.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/path_follower.h"
#include "engine/render/mesh_renderer.h"
#include "framework/utility/extensions.h"
#include "game/level/game_manager.h"
#include "game/prey/fov.h"
#include "game/prey/random_weighted_on_probability.h"
#include "game/shark/player.h"
#include "game/shark/shark_contact.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {

using Extensions::SetActiveIfChanged;

void Prey::PreyData::Describe(Type<PreyData>& type) {
  type.Field("_type", &PreyData::_type)
      .Field("_visual", &PreyData::_visual)
      .Field("_meshRenderer", &PreyData::_meshRenderer)
      .Field("_moveSpeed", &PreyData::_moveSpeed)
      .Field("_spawnWeight", &PreyData::_spawnWeight);
}

void Prey::Describe(Type<Prey>& type) {
  type.Field("_flashDuration", &Prey::_flashDuration)
      .Field("_pathFollower", &Prey::_pathFollower)
      .Field("_usePath", &Prey::_usePath)
      .Field("_tapArea", &Prey::_tapArea)
      .Field("_colourChangeSpeed", &Prey::_colourChangeSpeed)
      .Field("_alert", &Prey::_alert)
      .Field("_bubbleTrail", &Prey::_bubbleTrail)
      .Field("_pathAgent", &Prey::_pathAgent)
      .Field("_preyData", &Prey::_preyData);
}

void Prey::OnCreate() {
  SetActiveIfChanged(_tapArea, false);
  if (const Ref<Transform> hand = GetTransform().Find("FtueTapHand"))
    hand->Owner().SetActive(false);
  // Comes before the Fov and path set-up, which read the chosen kind's type and speed.
  PickKind();
  SetActiveIfChanged(_alert, false);
  SetActiveIfChanged(_bubbleTrail, false);

  _fov = GetComponentInChildren<Fov>();
  if (_fov && FishType() == eFishType::ANGULAR_CRAB) {
    // A crab walks sideways.
    _fov->GetTransform().SetLocalPosition({0, 0.5F, 0});
    _fov->GetTransform().SetLocalEulerAngles({0, -90, 0});
  }
  if (_pathFollower) {
    _pathFollower->SetEnabled(_usePath);
    _pathFollower->speed = _currentPreyData._moveSpeed;
  }
  if (_pathAgent) _pathAgent->SetEnabled(false);
}

void Prey::PickKind() {
  RandomWeightedOnProbability<PreyData> picker;
  for (PreyData& kind : _preyData) {
    const Ref<Transform> child = GetTransform().Find(EnumName(kind._type));
    // The missing references are filled in before the entry is copied into the picker, so the
    // picked copy has its visual and renderer too.
    if (!kind._visual && child) {
      kind._visual = child->Owner();
      kind._meshRenderer = child->GetComponentInChildren<SkinnedMeshRenderer>();
    }
    // Weights of 1 and 3 give the first kind one chance in four.
    picker.AddEntry(kind, kind._spawnWeight);
  }
  const std::optional<PreyData> picked = picker.GetRandom();
  if (!picked) throw DataError(GetTransform().Path() + ": _preyData lists no kind of fish");
  _currentPreyData = *picked;
  for (const PreyData& kind : _preyData) {
    // Compares visuals and not types, so a visual that two entries share is not switched off by
    // the one that was not picked.
    SetActiveIfChanged(kind._visual, kind._visual == _currentPreyData._visual);
  }
}

void Prey::OnFrame() {
  if (!GameManager::_pExists() || GameManager::_pIsPaused || _isCaughtInNet) return;
  // Comes before the escape check, so a fleeing prey can still finish a fade.
  if (_isFading) UpdateFade();
  if (_pIsEscaping) return;
  UpdateAlertColour();
  if (GameManager::IsPlaying() && !_isFading && NoticesShark()) Flee();
}

void Prey::SetTransparency(float amount, bool fade) {
  // The caller may get here before OnCreate has run, and until a kind is picked there is no
  // renderer to write to.
  EnsureCreated();
  if (!fade) return SetOnBody(SHADER_PARAM_TRANSPARENCY_AMOUNT, amount);
  if (const auto body = _currentPreyData._meshRenderer) {
    // Starts from what the material shows now, so the fade does not jump.
    _currentTransparency = body->OwnMaterial().GetFloat(SHADER_PARAM_TRANSPARENCY_AMOUNT);
  }
  _targetTransparency = amount;
  _isFading = true;
}

void Prey::UpdateFade() {
  // Moves one unit a second: a fade from 0.25 to 1 takes 0.75 seconds.
  _currentTransparency = MoveTowards(_currentTransparency, _targetTransparency, Time::Delta());
  SetOnBody(SHADER_PARAM_TRANSPARENCY_AMOUNT, _currentTransparency);
  _isFading = !Approximately(_currentTransparency, _targetTransparency);
  if (_fov) _fov->SetEnabled(!_isFading);
}

void Prey::UpdateAlertColour() {
  // In range, the blend climbs to 1 over one _flashDuration and falls back over the next: with
  // 0.2, time 0.3 gives 1.5, which folds back to 0.5. Out of range it eases towards 0 from
  // wherever it stood.
  _currentBlendAmount = _pIsInAttackRange
                            ? PingPong(static_cast<float>(Time::Now()) / _flashDuration, 1)
                            : Lerp(_currentBlendAmount, 0, Time::Delta() * _colourChangeSpeed);
  SetOnBody(SHADER_PARAM_ALERT_AMOUNT, _currentBlendAmount);
}

bool Prey::NoticesShark() const {
  const Ref<Player> shark = GameManager::_pPlayer();
  // A hidden shark goes unnoticed even when it touches the prey.
  if (!_fov || !shark || shark->IsHiddenFromPrey()) return false;
  return _isCollidingWithPlayer || _fov->_pHasPlayerInFov;
}

void Prey::Flee() {
  // This flag makes OnFrame return early, so Flee runs once from there. A second run would triple
  // the animator's speed again.
  _pIsEscaping = true;
  StopWatching();
  if (_pathAgent) {
    _pathAgent->SetEnabled(true);
    _pathAgent->maxSpeed = 10;
    _pathAgent->SetDestination(GameManager::_pInstance()->_pPreyEscapePoint()->Position());
  }
  if (const Ref<Animator> animator = GetComponentInChildren<Animator>()) animator->speed *= 3;
  SetActiveIfChanged(_alert, true);
  TervaneAudio::PlaySFX("WHOOSH");
  TervaneAudio::PlaySFX("PREY_ESCAPE", 0.25F);
}

void Prey::OnCaughtInNet(Ref<Transform> net) {
  _isCaughtInNet = true;
  StopWatching();
  // The prey may be netted in mid-flight, so what Flee switched on is switched off here, before
  // the net becomes its parent.
  if (_pathAgent) _pathAgent->SetEnabled(false);
  SetActiveIfChanged(_alert, false);
  GetTransform().SetParent(net);
}

void Prey::StopWatching() {
  if (_pathFollower) _pathFollower->SetEnabled(false);
  if (_fov) _fov->Owner().SetActive(false);
  SetActiveIfChanged(_pVisionPfx, false);
  SetActiveIfChanged(_bubbleTrail, true);
  // The 0 stays, because OnFrame no longer reaches UpdateAlertColour once the prey is fleeing or
  // netted.
  SetOnBody(SHADER_PARAM_ALERT_AMOUNT, 0);
}

void Prey::OnCaught() {
  if (GameManager::_pExists()) GameManager::_pInstance()->OnPreyCollected(FishType());
  Owner().SetActive(false);
}

bool Prey::IsTapped(std::span<const Ref<SceneObject>> pointerHits) {
  // Without a tap area nothing matches, whatever the pointer hit.
  const bool isHit = _tapArea && std::ranges::find(pointerHits, _tapArea) != pointerHits.end();
  if (!isHit || _isCaughtInNet || !_pIsInAttackRange) return false;
  OnTapped();
  return true;
}

void Prey::OnTriggerEnter(Ref<Collider> other) {
  // As nothing clears the flag, a touch during a fade still makes the prey flee when the fade is
  // over, if the shark is not hidden.
  if (IsShark(other) && !_isCaughtInNet) _isCollidingWithPlayer = true;
}

void Prey::SetOnBody(const char* property, float value) const {
  if (const auto body = _currentPreyData._meshRenderer)
    body->OwnMaterial().SetFloat(property, value);
}

}  // namespace sandfin
