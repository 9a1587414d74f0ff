#pragma once

#include "debug/profiler/debug_profiler.h"

namespace sandfin {

/// Shows each frame's sections over the screen. While its object is switched off, it records and
/// draws nothing.
class DebugProfilerBase : public Component {
 public:
  static void Describe(Type<DebugProfilerBase>& type);

  bool _pIsEnabled() const { return Owner().IsActiveSelf(); }
  void _pIsEnabled(bool value) { Owner().SetActive(value); }
  bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
  void _pIsShowAccumulated(bool value);

  void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
  void SplitSection(std::string_view splitLabel);
  void EndSection(bool isDumpToConsole = false);
  void SetInt(const std::string& name, int value);
  void Increment(const std::string& name);
  std::string Dump() const { return _profiler ? _profiler->Dump() : ""; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { _profiler->Reset(); }

 private:
  bool IsRecording() const { return _profiler && _pIsEnabled(); }
  void OnGui();

  int _maxSections = 128;
  Rect _outputRectNorm{0, 0, 1, 1};
  std::optional<DebugProfiler> _profiler;
};

class MainProfiler : public DebugProfilerBase {
 public:
  /// Made on first use, switched off.
  static Ref<MainProfiler> _pInstance();

 private:
  static inline Ref<MainProfiler> _instance;
};

}  // namespace sandfin
