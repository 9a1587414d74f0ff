/*
 * Holds the state behind the log pop-up in one object shared by all callers of Get, together with
 * the interface through which a pop-up is reached.
 */
#pragma once

#include <set>

#include "engine/core/log.h"
#include "framework/pools/object_pool.h"
#include "framework/save/preference_value.h"

/// The state for queueing log messages to a pop-up. Nothing queues any yet.
namespace sandfin::DebugLogPopupController {

enum class EPopupResult { DO_SHOWING_THIS = 1, DONT_SHOWING_THIS = 2, DONT_SHOWING_ANY = 3 };
using DOnPopupResult = std::function<void(EPopupResult)>;

class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual bool _pIsShowing() const = 0;
  virtual void Show(std::string condition, std::string stackTrace, LogType logType, int logCount,
                    DOnPopupResult onResult, std::function<void()> onClosed) = 0;
  virtual void UpdateLogCount(int logCount) = 0;
};

struct LogMessageJob {};

struct State {
  using Job = std::shared_ptr<LogMessageJob>;

  ObjectPool<Job> _logMessageJobPool{16, [] { return std::make_shared<LogMessageJob>(); }};
  std::vector<Job> _logMessageJobQueueForHashCode;
  std::vector<Job> _logMessageJobQueueForPopup;
  Job _currLogMessageJobForHashCode;
  Job _currLogMessageJobForPopup;
  std::set<int> _silencedLogs;
  bool _silenceAllLogs = false;
  // The string is the key of the stored setting, so changing it would lose a choice already saved.
  PreferenceValue<bool> _isEnabled{"DeLoPoCo_IsEn", PreferenceUtils::GetBool,
                                   PreferenceUtils::SetBool, /*defaultValue=*/true,
                                   /*saveOnSet=*/true};
  // Set by DebugLogPopup::OnCreate, and empty until then.
  Ref<IPopup> _pPopup;
};

inline State& Get() {
  // Built on the first call, so it does not depend on the order in which other globals are
  // initialised.
  static State state;
  return state;
}

}  // namespace sandfin::DebugLogPopupController
