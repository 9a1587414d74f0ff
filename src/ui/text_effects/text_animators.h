#pragma once

#include "engine/core/random.h"
#include "ui/text_effects/text_splitter.h"

namespace sandfin {

class AnimationClip;
class ParticleSystem;

/// The base of the splitters that move their characters.
class TextAnimator : public TextSplitter {};

enum class eStaggerDirection { LeftToRight, RightToLeft, MiddleOut, OutToMiddle, Random };

/// Plays a clip on every character, one after another. Characters that are built anew meanwhile
/// carry on from where they would have been.
class TextAnimator_Animation : public TextAnimator {
 public:
  static void Describe(Type<TextAnimator_Animation>& type);

  void Play();

  /// Seconds of game time since the animation started.
  float _pAnimTime() const { return static_cast<float>(Time::Now() - _animStartTime); }

 protected:
  void OnEnable() override;
  void OnCharacterCreated(Character character) override { PlayCharacter(character); }
  void OnCharacterDestroyed(Character character) override { character->StopRoutines(); }

 private:
  void PlayCharacter(Character character);

  /// How many staggers a character waits.
  float StaggerSteps(int index);

  std::shared_ptr<AnimationClip> _animClip;
  float _stagger = 0;
  float _delay = 0;
  eStaggerDirection _staggerDirection = eStaggerDirection::LeftToRight;
  Ref<ParticleSystem> _particleSystem;  ///< A template, set off where a delayed character starts.
  double _animStartTime = 0;
  RandomSequence _random{InstanceId()};
};

/// Flings the characters apart, and lets them fall.
class TextAnimator_Scatter : public TextAnimator {
 public:
  static void Describe(Type<TextAnimator_Scatter>& type);

  void Explode();

 protected:
  void OnFrame() override;
  void OnCharacterDestroyed(Character character) override;

 private:
  struct PhysProps {
    Character _character;
    Vec2 _velocity;
    float _angVel;  ///< Degrees a second, clockwise.
  };

  float _gravity = 10000;
  std::vector<PhysProps> _physProps;
  RandomSequence _random{InstanceId()};
};

/// Circles each character round its place, neighbours in opposite directions.
class TextAnimator_Jiggle : public TextAnimator {
 public:
  static void Describe(Type<TextAnimator_Jiggle>& type);

 protected:
  void OnFrame() override;

 private:
  float _jiggleAmount = 0;
  float _jiggleSpeed = 0;  ///< Turns a second.
};

/// Pulses colour and size, from the middle outwards.
class TextAnimator_Test : public TextAnimator {
 protected:
  void OnFrame() override;
};

}  // namespace sandfin
