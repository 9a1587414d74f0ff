#include "ui/lists/scrolling_pooled_list.h"

#include "framework/pools/template_pool.h"

namespace sandfin {

void ScrollingPooledListBase::ManualRefresh() {
  if (!_ownerInt) return;
  RefreshViewport();
  RefreshContentSize();
  RefreshWindowStart();
  RefreshWindowSize();
  RefreshAllocation();
}

void ScrollingPooledListBase::FullReset() {
  if (!_ownerInt) return;
  ReturnElementUIsOutside(0, -1);
  ManualRefresh();
}

void ScrollingPooledListBase::OnElementCountChanged() {
  if (!_ownerInt) return;
  RefreshContentSize();
  RefreshWindowStart();
  RefreshAllocation();
}

void ScrollingPooledListBase::OnFrame() {
  if (!_ownerInt) return;
  RefreshViewport();
  RefreshWindowStart();
}

void ScrollingPooledListBase::ForEachActiveElement(
    const std::function<void(Ref<SceneObject>, int)>& action) const {
  for (const ActiveElementUI& slot : std::vector(_activeElementUIs)) action(slot._go, slot._idx);
}

float ScrollingPooledListBase::InsetOf(int elementIdx) const {
  return Pitch() * static_cast<float>(elementIdx) + Along({_listPadding.left, _listPadding.top});
}

float ScrollingPooledListBase::GetElementPosition(int elementIdx) const {
  return IsVertical() ? -InsetOf(elementIdx) : InsetOf(elementIdx);
}

void ScrollingPooledListBase::RefreshViewport() {
  const float size = Along(_scrollRectTrans->Size());
  if (std::exchange(_viewportSize, size) != size) RefreshWindowSize();
}

void ScrollingPooledListBase::RefreshContentSize() {
  if (!_ownerInt || _listElementSize <= 0) return;
  const float elements = Pitch() * static_cast<float>(_ownerInt->_pElementCount());
  _contentTrans->SetSize(_pScrollAxis(),
                         elements - _listElementSpacing + Along(_listPadding.Total()));
}

void ScrollingPooledListBase::RefreshWindowStart() {
  if (Pitch() <= 0) return;
  const float offset = Along(_contentTrans->AnchoredPosition() * Vec2(-1, 1));
  const int start = std::max(CeilToInt(offset / Pitch()), 0) - _listElementAllocPadding;
  const int first = Clamp(start, 0, _ownerInt->_pElementCount() - 1);
  if (std::exchange(_activeElementFirst, first) != first) RefreshAllocation();
}

void ScrollingPooledListBase::RefreshWindowSize() {
  if (_listElementSize <= 0 || _viewportSize <= 0 || Pitch() <= 0) return;
  const int size =
      std::max(CeilToInt(_viewportSize / Pitch()) + 1 + 2 * _listElementAllocPadding, 0);
  if (std::exchange(_activeElementCountTarget, size) != size) RefreshAllocation();
}

void ScrollingPooledListBase::RefreshAllocation() {
  const int first = _activeElementFirst;
  const int last =
      first + std::min(_activeElementCountTarget, _ownerInt->_pElementCount() - first) - 1;
  ReturnElementUIsOutside(first, last);
  for (int i = std::max(first, 0); i <= last; ++i) {
    if (std::ranges::count(_activeElementUIs, i, &ActiveElementUI::_idx) == 0) CreateElementUI(i);
  }
  std::erase_if(_activeElementUIs, [](const ActiveElementUI& slot) { return slot._idx < 0; });
}

void ScrollingPooledListBase::CreateElementUI(int elementIdx) {
  const Ref<SceneObject> element = _listElementUIPool->AllocateFromPool();
  if (!element) return;
  Place(*element->GetComponent<RectTransform>(), elementIdx);
  // Listed first, in case the owner refreshes the list while it fills the element.
  const auto free = std::ranges::find(_activeElementUIs, -1, &ActiveElementUI::_idx);
  (free == _activeElementUIs.end() ? _activeElementUIs.emplace_back() : *free) = {element,
                                                                                  elementIdx};
  _ownerInt->InitialiseElementUI(element, elementIdx);
}

void ScrollingPooledListBase::Place(RectTransform& element, int elementIdx) const {
  if (_setElementAnchoring && IsVertical()) {
    element.SetAnchors({0, 1}, {1, 1});
    element.SetOffsets({_listPadding.left, 0}, {_listPadding.right, 0});
  } else if (_setElementAnchoring) {
    element.SetAnchors({0, 0}, {0, 1});
    element.SetOffsets({0, _listPadding.bottom}, {0, _listPadding.top});
  }
  element.SetInsetFromEdge(IsVertical() ? RectEdge::Top : RectEdge::Left, InsetOf(elementIdx),
                           _listElementSize);
}

void ScrollingPooledListBase::ReturnElementUIsOutside(int first, int last) {
  for (std::size_t i = 0; i < _activeElementUIs.size(); ++i) {
    const ActiveElementUI slot = _activeElementUIs[i];
    if (slot._idx < 0 || (slot._idx >= first && slot._idx <= last)) continue;
    _activeElementUIs[i] = {};
    _ownerInt->UninitialiseElementUI(slot._go, slot._idx);
    _listElementUIPool->ReturnToPool(slot._go);
  }
}

}  // namespace sandfin
