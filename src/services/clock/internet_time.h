#pragma once

#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/startup/initialize_type.h"

namespace sandfin {

/// The older trusted clock, made on first use. It asks the time host at its start, after every
/// period and after every resume.
class InternetTime final : public Component, public InitialisationProxy::ITarget {
 public:
  static void Describe(Type<InternetTime>& type);

  static bool _pHasInternetTime();

  /// Until the time host has answered, these log an error and give the minimum date.
  static DateTime _pInternetNowUtc() { return _pEnsureInstance()->GetNowUtc(false); }
  static DateTime _pInternetNowLocal() { return _pEnsureInstance()->GetNowLocal(false); }
  static DateTime _pInternetTodayUtc() { return DayOf(_pInternetNowUtc()); }
  static DateTime _pInternetTodayLocal() { return DayOf(_pInternetNowLocal()); }

  /// Until then, these give the device's time.
  static DateTime _pFallbackNowUtc();
  static DateTime _pFallbackNowLocal() { return _pFallbackNowUtc().ToLocal(); }
  static DateTime _pFallbackTodayUtc() { return DayOf(_pFallbackNowUtc()); }
  static DateTime _pFallbackTodayLocal() { return DayOf(_pFallbackNowLocal()); }
  static DateTime _pFallbackNow() { return _pFallbackNowLocal(); }
  static DateTime _pFallbackToday() { return _pFallbackTodayLocal(); }

  static DateTime _pDeviceNowUtc() { return DateTime::UtcNow(); }
  static DateTime _pDeviceNowLocal() { return DateTime::Now(); }
  static DateTime _pDeviceTodayUtc() { return DayOf(_pDeviceNowUtc()); }
  static DateTime _pDeviceTodayLocal() { return DayOf(_pDeviceNowLocal()); }

  InitialisationState _pInitialisationState() const override { return _initState; }
  void _pInitialisationState(InitialisationState state) override { _initState = state; }
  void OnStartInitialising() override;
  InitialisationState OnUpdateInitialising() override;

 private:
  /// None only once the app has quit and its clock is gone.
  static Ref<InternetTime> _pEnsureInstance();
  static DateTime DayOf(DateTime time);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnAppPause() override { _wasPaused = true; }
  void OnAppResume() override;

  DateTime GetNowUtc(bool fallback) const;
  DateTime GetNowLocal(bool fallback) const { return GetNowUtc(fallback).ToLocal(); }
  void Init(std::function<void()> onComplete = nullptr);
  Routine GetInternetTime(std::function<void()> onComplete = nullptr);
  void RequestServerTimeSync() { _wantServerTimeSync = true; }
  void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
  void OnServerTimeSyncComplete() { ScheduleServerTimeSync(); }

  static inline Ref<InternetTime> _instance;

  /// Still answers what is destroyed together with it, so that no new clock is made at shutdown.
  static inline Ref<InternetTime> _dyingInstance;

  EInitializeType _initType = EInitializeType::AWAKE;
  bool _useDeviceTime = false;
  float _serverTimeSyncPeriodSecs = 60;
  float _initWaitTimeout = 4;  ///< 0 or less waits for ever.

  bool _isInitialised = false;
  float _serverTimeSyncTimer = 0;  ///< 0 while it is not armed.
  bool _wantServerTimeSync = false;
  bool _hasValidCachedTimeData = false;
  DateTime _cachedServerTimeUtc;
  DateTime _cachedDeviceTimeUtc;
  bool _wasPaused = false;
  InitialisationState _initState = InitialisationState::WAITING_TO_START;
  double _initStartTime = 0;
};

}  // namespace sandfin
