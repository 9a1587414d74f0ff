#pragma once

#include "ui/screens/screen_base.h"

namespace sandfin {

/// A flow's change from one screen to another, in two stages. The first ends when its screens have
/// soft-completed, the second when they have hard-completed. Layers of both screens stay up.
class ScreenTransition : public Object {
 public:
  enum class EOrder { NULL_, OUT_IN, IN_OUT };
  enum class EStage { NULL_, OUT, IN };

  void Reset();
  void Init(Ref<ScreenBase> screenOut, Ref<ScreenBase> screenIn, EOrder order,
            ScreenCallback onComplete);

  /// A change with no screen to exit.
  void Init(Ref<ScreenFlow> screenFlow, Ref<ScreenBase> screenIn, ScreenCallback onComplete);

  /// Gives the change another target, during its `OUT` stage.
  void Modify(Ref<ScreenBase> screenIn, ScreenCallback onComplete);

  /// Hides the target at once, during the `IN` stage. The change never completes.
  void Cancel();

  /// What the running change calls as it completes, in place of what it was given.
  void ReplaceOnComplete(ScreenCallback onComplete) { _onComplete = std::move(onComplete); }

  void BlockSecondStage();
  void UnblockSecondStage();

  /// Wraps a callback so that it runs at most once, and not at all after the present stage.
  ScreenCallback OnceInThisStage(ScreenCallback callback);

  EOrder _pOrder() const { return _order; }
  EStage _pCurrentStage() const { return _currStage; }
  bool _pIsInFirstStage() const;
  Ref<ScreenBase> _pScreenOut() const { return _screenOut; }
  Ref<ScreenBase> _pScreenIn() const { return _screenIn; }

  /// The screen that the change presents at this moment.
  Ref<ScreenBase> _pCurrentScreen() const;

 private:
  void SetStage(EStage stage);
  void BeginStage(EStage stage);
  void RunFirstStage(ScreenBase& screen, const ScreenBase::Predicate& takesPart);
  void RunSecondStage(ScreenBase& screen, const ScreenBase::Predicate& takesPart);
  void Move(ScreenBase& screen, ScreenCallback done);
  void EndStage();
  void Complete();
  void ExitStrays();
  bool IsKept(ScreenBase& layer) const;
  JobCounter* FirstStageJobs(const char* operation) const;

  Ref<ScreenFlow> _screenFlow;
  Ref<ScreenBase> _screenOut;
  Ref<ScreenBase> _screenIn;
  EOrder _order = EOrder::NULL_;
  std::vector<Ref<ScreenBase>> _keepLayers;
  ScreenCallback _onComplete;
  EStage _currStage = EStage::NULL_;
  std::shared_ptr<JobCounter> _currJobs;

  /// Changes with the stage. Any call into a screen may end the stage or begin another change.
  int _generation = 0;
};

}  // namespace sandfin
