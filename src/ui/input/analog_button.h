#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace sandfin {

/// How long a press and a release take, in seconds, and the curves that shape them.
class AnalogButtonParams {
 public:
  static void Describe(Type<AnalogButtonParams>& type);

  float _pDownTime() const { return _downTime; }
  const Curve& _pDownCurve() const { return _downCurve; }
  float _pUpTime() const { return _upTime; }
  const Curve& _pUpCurve() const { return _upCurve; }
  void CopyFrom(const AnalogButtonParams& src) { *this = src; }

 private:
  float _downTime = 0;
  Curve _downCurve;
  float _upTime = 0;
  Curve _upCurve;
};

/// A ramp that a press runs up and a release runs down again, from wherever it stands.
class AnalogButtonCore {
 public:
  float _pValue() const;
  void SetParams(const AnalogButtonParams& newParams) { _params.CopyFrom(newParams); }
  void Update(bool buttonDown, float dt);
  void SetFullyUp();

 private:
  AnalogButtonParams _params;
  bool _buttonDown = false;
  float _currTime = 0;  ///< From 0 to 1.
};

/// An on-screen button with a gradual value. Pressing its opposite drops it to rest at once.
class AnalogButton : public Component {
 public:
  static void Describe(Type<AnalogButton>& type);

  float _pValue() const { return _core._pValue(); }
  void OnPressed();
  void OnReleased();

 private:
  void OnFirstFrame() override { _core.SetParams(_params); }
  void OnFrame() override;

  AnalogButtonParams _params;
  Ref<AnalogButton> _oppositeButton;
  AnalogButtonCore _core;
  bool _buttonDown = false;
  bool _isToggle = false;
};

}  // namespace sandfin
