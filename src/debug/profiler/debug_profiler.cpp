/*
 * Times nested sections and keeps them as a tree that Dump turns into indented text. BeginSection
 * opens a child of the current section, EndSection closes it, and SplitSection swaps the running
 * split for another under the same parent. Sections are found again by label among their siblings,
 * so one that comes round again adds to its own totals. Reset starts a new tree with an open root.
 */
#include "debug/profiler/debug_profiler.h"

#include "engine/platform/display.h"

namespace sandfin {

DebugProfiler::DebugProfiler(int maxSections)
    : _sectionPool(maxSections, [] { return std::make_shared<Section>(); }) {}

void DebugProfiler::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
  // Once a section is refused, those begun inside it are refused too, so EndSection can pair them
  // by count alone: after two refusals, the next two ends just count down.
  if (_refusedSections > 0 || !Open(label, /*isSplit=*/false)) {
    ++_refusedSections;
  } else if (!firstSplitLabel.empty()) {
    Open(firstSplitLabel, /*isSplit=*/true);
  }
}

void DebugProfiler::SplitSection(std::string_view splitLabel) {
  if (!IsRecording() || !_currSection->_isSplit) return;
  Close(/*isDumpToConsole=*/false);
  Open(splitLabel, /*isSplit=*/true);
}

void DebugProfiler::EndSection(bool isDumpToConsole) {
  if (_refusedSections > 0) {
    --_refusedSections;
  } else if (_currSection) {
    // A split has no end call of its own and closes along with the section around it.
    if (_currSection->_isSplit) Close(/*isDumpToConsole=*/false);
    Close(isDumpToConsole);
  }
}

bool DebugProfiler::Open(std::string_view label, bool isSplit) {
  Section* orphan = nullptr;
  // Points at the link, not at the section, so a search without a match stops at the empty end of
  // the list, where the new section is then attached.
  Section** link = _currSection ? &_currSection->_firstChild : &orphan;
  while (*link && (*link)->_label != label) link = &(*link)->_nextSibling;
  if (!*link) {
    *link = _sectionPool.Allocate().get();
    if (!*link) return false;
    **link = {._label = std::string(label), ._isSplit = isSplit, ._parent = _currSection};
    if (!_rootSection) _rootSection = *link;
  }
  _currSection = *link;
  // Only the last round's values are cleared, while the accumulated time and the count of rounds
  // go on.
  _currSection->_duration = 0;
  _currSection->_intData.clear();
  _currSection->_startTime.Restart();
  return true;
}

void DebugProfiler::Close(bool isDumpToConsole) {
  // Makes the parent current and returns the section being closed. One has to be open, as the
  // pointer is not tested here.
  Section& section = *std::exchange(_currSection, _currSection->_parent);
  section._duration = section._startTime.Seconds();
  section._durationAcc += section._duration;
  ++section._numIters;
  if (!isDumpToConsole) return;
  std::vector<std::string> lines;
  AppendLines(section, 0, lines);
  for (const std::string& line : lines) Log::Info(line);
}

void DebugProfiler::SetInt(const std::string& name, int value) {
  if (IsRecording()) _currSection->_intData[name] = value;
}

void DebugProfiler::Increment(const std::string& name) {
  if (IsRecording()) ++_currSection->_intData[name];
}

void DebugProfiler::FinalizeFrame() {
  if (!_currSection) return;
  // Anything but the root still open means a section without its end, and the tree is then left as
  // it is.
  if (_currSection != _rootSection) return Log::Warning("[DebugProfiler] Finalize error");
  Close(/*isDumpToConsole=*/false);
}

void DebugProfiler::Reset() {
  _sectionPool.FreeAll();
  // Cleared before the root is opened, or Open would search sections already given back and a
  // leftover refusal would turn the root away.
  _rootSection = _currSection = nullptr;
  _refusedSections = 0;
  BeginSection("root");
}

void DebugProfiler::AppendLines(const Section& section, int depth,
                                std::vector<std::string>& lines) const {
  const std::string indent(2 * depth, ' ');
  const double seconds = _isShowAccumulated ? section._durationAcc : section._duration;
  lines.push_back(Format("{}{}:{}ms", indent, section._label, FormatFixed(seconds * 1000, 2)));
  for (const auto& [name, value] : section._intData) {
    lines.push_back(Format("{}  {}:{}", indent, name, value));
  }
  for (const Section* child = section._firstChild; child; child = child->_nextSibling) {
    AppendLines(*child, depth + 1, lines);
  }
}

std::string DebugProfiler::Dump() const {
  if (!_rootSection) return {};
  std::vector<std::string> lines;
  AppendLines(*_rootSection, 0, lines);
  return Join(lines, "\n") + "\n";
}

void DebugProfiler::RenderGui(Rect area, const GuiStyle* style) const {
  // Built once, so the font keeps the size taken from the display's height at the first call.
  static const GuiStyle _defaultGuiStyle{.fontSize = Display::Size().y / 50,
                                         .align = Alignment::TopLeft};
  Gui::Box(area, Dump(), style ? *style : _defaultGuiStyle, kBlack.WithAlpha(0.5F));
}

}  // namespace sandfin
