/*
 * Passes section calls on to a profiler and, on each GUI call while it is active, closes the tree,
 * draws it and starts a new one. Nothing is recorded before OnCreate has built the profiler, or
 * while the object is switched off. One shared instance is made on demand and kept across scenes.
 */
#include "debug/profiler/main_profiler.h"

namespace sandfin {

void DebugProfilerBase::Describe(Type<DebugProfilerBase>& type) {
  type.Field("_maxSections", &DebugProfilerBase::_maxSections)
      .Field("_outputRectNorm", &DebugProfilerBase::_outputRectNorm);
}

void DebugProfilerBase::OnCreate() {
  _profiler.emplace(_maxSections);
  Gui::OnGui().Subscribe(this, &DebugProfilerBase::OnGui);
}

void DebugProfilerBase::OnGui() {
  if (!IsActiveAndEnabled()) return;
  // The root has to end before the tree is drawn, and Reset comes last because it begins a new
  // tree. What is recorded from then on belongs to the next picture.
  _profiler->FinalizeFrame();
  _profiler->RenderGui(Gui::ShareOfScreen(_outputRectNorm));
  _profiler->Reset();
}

void DebugProfilerBase::_pIsShowAccumulated(bool value) {
  if (_profiler) _profiler->IsShowAccumulated(value);
}

void DebugProfilerBase::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
  if (IsRecording()) _profiler->BeginSection(label, firstSplitLabel);
}

void DebugProfilerBase::SplitSection(std::string_view splitLabel) {
  if (IsRecording()) _profiler->SplitSection(splitLabel);
}

void DebugProfilerBase::EndSection(bool isDumpToConsole) {
  if (IsRecording()) _profiler->EndSection(isDumpToConsole);
}

void DebugProfilerBase::SetInt(const std::string& name, int value) {
  if (IsRecording()) _profiler->SetInt(name, value);
}

void DebugProfilerBase::Increment(const std::string& name) {
  if (IsRecording()) _profiler->Increment(name);
}

Ref<MainProfiler> MainProfiler::_pInstance() {
  if (!_instance) {
    _instance =
        SceneObject::Create(TypeOf<MainProfiler>().FullName())->AddComponent<MainProfiler>();
    _instance->_pIsEnabled(false);
    _instance->Owner().KeepAcrossScenes();
  }
  return _instance;
}

}  // namespace sandfin
