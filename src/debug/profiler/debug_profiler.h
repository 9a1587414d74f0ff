#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "framework/pools/object_pool.h"

namespace sandfin {

/// Times labelled sections of code, as a tree with counters. A section that no longer fits in the
/// pool is left out, with everything inside it.
class DebugProfiler {
 public:
  explicit DebugProfiler(int maxSections);

  /// With a split label, also begins the first of the section's phases.
  void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});

  /// Ends the current phase, if there is one, and begins the next.
  void SplitSection(std::string_view splitLabel);
  void EndSection(bool isDumpToConsole = false);
  void SetInt(const std::string& name, int value);
  void Increment(const std::string& name);

  /// Ends the root, or warns of sections that were left open.
  void FinalizeFrame();

  /// Begins a new tree, with its root open.
  void Reset();
  std::string Dump() const;
  void RenderGui(Rect area, const GuiStyle* style = nullptr) const;

  /// Whether a section shows the sum of its runs, or only the last.
  bool IsShowAccumulated() const { return _isShowAccumulated; }
  void IsShowAccumulated(bool value) { _isShowAccumulated = value; }

 private:
  struct Section {
    std::string _label;
    bool _isSplit = false;
    Stopwatch _startTime;
    double _duration = 0;
    double _durationAcc = 0;
    int _numIters = 0;
    OrderedMap<std::string, int> _intData;
    Section* _parent = nullptr;
    Section* _firstChild = nullptr;
    Section* _nextSibling = nullptr;
  };

  bool Open(std::string_view label, bool isSplit);
  void Close(bool isDumpToConsole);
  bool IsRecording() const { return _currSection && _refusedSections == 0; }
  void AppendLines(const Section& section, int depth, std::vector<std::string>& lines) const;

  bool _isShowAccumulated = true;
  Section* _rootSection = nullptr;
  Section* _currSection = nullptr;
  int _refusedSections = 0;  ///< Those whose ends are still to come.
  ObjectPool<std::shared_ptr<Section>> _sectionPool;
};

}  // namespace sandfin
