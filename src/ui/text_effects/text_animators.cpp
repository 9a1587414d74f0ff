/*
 * Moves the characters that the splitter has made: by a clip with staggered starts, by throwing
 * them, by circling them or by pulsing them. The clip, the circles and the pulse are worked out
 * from the game clock, so characters built anew fall in with the running motion. The throw instead
 * adds up small steps and keeps a velocity for each character, which has to go when its character
 * does.
 */
#include "ui/text_effects/text_animators.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "framework/utility/extensions.h"
#include "framework/utility/game_extensions.h"
#include "ui/text_effects/auto_destroy_particle_system.h"

namespace sandfin {
namespace {

/// How many places an index lies after the middle of a row.
float FromMiddle(std::size_t index, std::size_t count) {
  // For four places the results are -1.5, -0.5, 0.5 and 1.5. The count must be at least 1, because
  // `count - 1` is unsigned and would wrap round.
  return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

// Whole turns are dropped while the value is still a double, so the angle stays fine-grained
// however long the game has run: 2.25 turns become a quarter turn.
float TurnsToRadians(double turns) { return static_cast<float>(std::fmod(turns, 1)) * 2 * kPi; }

Routine PlayLater(TextSplitter::Character character, float delay, Ref<ParticleSystem> particles) {
  co_await NextFrame();
  co_await Delay(delay);
  character->GetComponent<Animation>()->Play();
  if (!particles) co_return;
  // The copy hangs beside the character, not below it, so it goes on when the character is
  // switched off and returned to the pool.
  const Ref<SceneObject> burst = Instantiate(
      particles->Owner(), {.parent = character->GetTransform().Parent(),
                           .position = character->_pCharacterMesh()->GetTransform().Position()});
  burst->SetActive(true);
  burst->AddComponent<AutoDestroyParticleSystem>();
}

}  // namespace

void TextAnimator_Animation::Describe(Type<TextAnimator_Animation>& type) {
  type.Base<TextSplitter>()
      .Field("_animClip", &TextAnimator_Animation::_animClip)
      .Field("_stagger", &TextAnimator_Animation::_stagger)
      .Field("_delay", &TextAnimator_Animation::_delay)
      .Field("_staggerDirection", &TextAnimator_Animation::_staggerDirection)
      .Field("_particleSystem", &TextAnimator_Animation::_particleSystem)
      .Handler("Play", &TextAnimator_Animation::Play);
}

void TextAnimator_Animation::OnEnable() {
  // Must come first: the base builds the characters at once, and `PlayCharacter` reads the start
  // time for each of them.
  _animStartTime = Time::Now();
  TextAnimator::OnEnable();
}

void TextAnimator_Animation::Play() {
  _animStartTime = Time::Now();
  for (const Character& character : _pCharacters()) PlayCharacter(character);
}

void TextAnimator_Animation::PlayCharacter(Character character) {
  if (!_animClip) return;
  const Ref<Animation> animation =
      SceneObjectExtensions::EnsureComponent<Animation>(character->Owner());
  animation->playAutomatically = false;
  animation->clip = _animClip;
  animation->Stop();
  // Drops a delayed start that is still pending from an earlier call, which would otherwise play
  // the clip a second time.
  character->StopRoutines();

  // With a delay of 0.5, a stagger of 0.1 and three steps, a character starts at 0.8 seconds. If
  // it is built anew at 1.0, the result is -0.2, and the clip starts 0.2 seconds in.
  const float delay = _delay + _stagger * StaggerSteps(character->_pIndex()) - _pAnimTime();
  if (delay <= 0 || !character->Owner().IsActive()) {
    animation->State()->time = -delay;
    animation->Play();
    return;
  }
  // Holds the clip's opening pose during the wait, in place of the character at rest.
  AnimationExtensions::SetToFirstFrame(animation);
  PlayLater(character, delay, _particleSystem);
}

// Counts blanks too, as the character's index does. In a text of five, index 0 lies at -2 from the
// middle and waits 0 steps left to right, 4 right to left, 2 from the middle out and 0 towards the
// middle.
float TextAnimator_Animation::StaggerSteps(int index) {
  const std::size_t length = DecodeUtf8(_pText()->GetText()).size();
  if (length <= 1) return 0;
  const float middle = static_cast<float>(length - 1) / 2;
  const float offset = FromMiddle(index, length);
  switch (_staggerDirection) {
    case eStaggerDirection::LeftToRight: return middle + offset;
    case eStaggerDirection::RightToLeft: return middle - offset;
    case eStaggerDirection::MiddleOut: return std::abs(offset);
    case eStaggerDirection::OutToMiddle: return middle - std::abs(offset);
    case eStaggerDirection::Random: break;
  }
  return _random.Value();
}

void TextAnimator_Scatter::Describe(Type<TextAnimator_Scatter>& type) {
  type.Base<TextSplitter>()
      .Field("_gravity", &TextAnimator_Scatter::_gravity)
      .Handler("Explode", &TextAnimator_Scatter::Explode);
}

void TextAnimator_Scatter::Explode() {
  _physProps.clear();
  const std::vector<Character>& characters = _pCharacters();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Each place gets its own band of speeds, so the row fans out: of three characters the first
    // gets -300 to -100, the second -100 to 100, the third 100 to 300.
    const float sideways = _random.Range(-100.F, 100.F) + FromMiddle(i, characters.size()) * 200;
    const Vec2 velocity(sideways, _random.Range(1500, 3000));
    _physProps.push_back({characters[i], velocity, _random.Range(-1000.F, 1000.F)});
  }
}

void TextAnimator_Scatter::OnFrame() {
  const float dt = Time::Delta();
  for (PhysProps& props : _physProps) {
    // The velocity changes before the position uses it. At a gravity of 10000, a character thrown
    // up at 2000 peaks after about 0.2 seconds, some 200 units up.
    props._velocity.y -= _gravity * dt;
    Transform& transform = props._character->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(props._velocity * dt, 0));
    transform.SetLocalEulerAngles(transform.LocalEulerAngles() - kForward * props._angVel * dt);
  }
}

// Characters are pooled, so an entry left behind would go on pushing the same object after it has
// been given a new letter.
void TextAnimator_Scatter::OnCharacterDestroyed(Character character) {
  std::erase_if(_physProps, [&](const PhysProps& props) { return props._character == character; });
}

void TextAnimator_Jiggle::Describe(Type<TextAnimator_Jiggle>& type) {
  type.Base<TextSplitter>()
      .Field("_jiggleAmount", &TextAnimator_Jiggle::_jiggleAmount)
      .Field("_jiggleSpeed", &TextAnimator_Jiggle::_jiggleSpeed);
}

void TextAnimator_Jiggle::OnFrame() {
  const double turns = _jiggleSpeed * Time::Now();
  for (int i = 0; i < std::ssize(_pCharacters()); ++i) {
    // Neighbours are 0.3 turns apart in phase. Only the mesh child moves, so the character's own
    // place is kept.
    const float angle = TurnsToRadians(0.3 * i + (i % 2 == 1 ? turns : -turns));
    _pCharacters()[i]->_pCharacterMesh()->GetTransform().SetLocalPosition(
        Vec3(std::sin(angle), std::cos(angle), 0) * _jiggleAmount);
  }
}

void TextAnimator_Test::OnFrame() {
  const std::vector<Character>& characters = _pCharacters();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Each place away from the middle runs 0.1 seconds behind. Over a one-second cycle the colour
    // swings between cyan and yellow, and the scale between 0.8 and 1.2.
    const double lag = 0.1 * std::abs(FromMiddle(i, characters.size()));
    const float wave = std::sin(TurnsToRadians(Time::Now() - lag));
    const float t = Clamp01(wave / 2 + 0.5F);
    CharacterMesh& mesh = *characters[i]->_pCharacterMesh();
    mesh.color = {t, 1, 1 - t, 1};
    mesh.GetTransform().SetLocalScale(Vec3(1 + 0.2F * wave));
  }
}

}  // namespace sandfin
