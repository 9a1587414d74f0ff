#pragma once

namespace sandfin {

/// A component on or below a screen that animates it in and out. The first stage of a transition
/// waits only for the tweeners that are blocking.
class IScreenTweener {
 public:
  virtual ~IScreenTweener() = default;

  virtual bool _pIsAutoTweenIn() const = 0;
  virtual bool _pIsAutoTweenOut() const = 0;
  virtual bool _pIsAutoTweenInBlocking() const = 0;
  virtual bool _pIsAutoTweenOutBlocking() const = 0;
  virtual bool _pIsTweeningIn() const = 0;
  virtual bool _pIsTweeningOut() const = 0;
  virtual void BeginAutoTweenIn() = 0;
  virtual void BeginAutoTweenOut() = 0;
  virtual void ForceEndTween() = 0;
};

}  // namespace sandfin
