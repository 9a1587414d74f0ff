// What a pooled list builds for itself when it is created.

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/mask.h"
#include "framework/pools/template_pool.h"
#include "framework/utility/extensions.h"
#include "ui/lists/scrolling_pooled_list.h"

namespace sandfin {
namespace {

constexpr Vec2 VECTOR2_BOTTOM_LEFT{0, 0};
constexpr Vec2 VECTOR2_LEFT{0, 0.5F};
constexpr Vec2 VECTOR2_TOP_LEFT{0, 1};
constexpr Vec2 VECTOR2_TOP{0.5F, 1};
constexpr Vec2 VECTOR2_TOP_RIGHT{1, 1};

Ref<RectTransform> CreateRect(std::string name, Ref<Transform> parent) {
  return SceneObject::Create<RectTransform>(std::move(name), parent)->GetComponent<RectTransform>();
}

/// An element with a canvas stays active, and only its canvas is switched.
void SetElementShown(bool isShown, Ref<SceneObject> element) {
  const Ref<Canvas> canvas = element->GetComponent<Canvas>();
  if (canvas) canvas->SetEnabled(isShown);
  element->SetActive(isShown || canvas);
}

}  // namespace

void ScrollingPooledListBase::Describe(Type<ScrollingPooledListBase>& type) {
  using List = ScrollingPooledListBase;
  type.Field("_owner", &List::_owner)
      .Required("_listElementUITemplate", &List::_listElementUITemplate)
      .Field("_listElementUIPoolSize", &List::_listElementUIPoolSize)
      .Field("_listPadding", &List::_listPadding)
      .Field("_listElementSpacing", &List::_listElementSpacing)
      .Field("_listElementAllocPadding", &List::_listElementAllocPadding)
      .Field("_maskSoftness", &List::_maskSoftness)
      .Field("_setElementAnchoring", &List::_setElementAnchoring)
      .Field("_scrollRectTrans", &List::_scrollRectTrans)
      .Field("_contentTrans", &List::_contentTrans)
      .Field("_scrollRect", &List::_scrollRect)
      .Field("_listElementUIPool", &List::_listElementUIPool)
      .Handler("ManualRefresh", &List::ManualRefresh)
      .Handler("FullReset", &List::FullReset);
}

void ScrollingPooledListBase::OnCreate() {
  CreateStructure();
  if (!_listElementUIPool) CreatePool();
  _listElementUIPool->Initialize();
  _listElementSize = Along(_listElementUITemplate->GetComponent<RectTransform>()->Size());

  // Last, so that a list whose set-up has failed stays idle.
  const Ref<SceneObject> ownerObject = _owner.As<SceneObject>();
  _ownerInt = ownerObject ? ownerObject->GetComponent<IOwner>() : _owner.As<IOwner>();
  RefreshContentSize();
}

void ScrollingPooledListBase::CreateStructure() {
  if (!_scrollRectTrans) {
    _scrollRectTrans = CreateRect("ScrollRect", GetTransform());
    _scrollRectTrans->Stretch();
  }
  if (!_contentTrans) CreateContent();
  if (!_scrollRect) {
    _scrollRect = _scrollRectTrans->Owner().AddComponent<ScrollRect>();
    _scrollRect->vertical = IsVertical();
    _scrollRect->horizontal = !IsVertical();
  }
  _scrollRect->viewport = _scrollRectTrans;
  _scrollRect->content = _contentTrans;

  const Ref<RectMask> mask = Extensions::EnsureComponent<RectMask>(_scrollRectTrans->Owner());
  if (_maskSoftness <= 0) return;
  mask->softness = IsVertical() ? Vec2(0, _maskSoftness) : Vec2(_maskSoftness, 0);
}

void ScrollingPooledListBase::CreateContent() {
  _contentTrans = CreateRect("Content", _scrollRectTrans);
  if (IsVertical()) {
    _contentTrans->SetPivot(VECTOR2_TOP);
    _contentTrans->SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
  } else {
    _contentTrans->SetPivot(VECTOR2_LEFT);
    _contentTrans->SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
  }
  _contentTrans->SetOffsets(Vec2(0), Vec2(0));
  // Unseen, but it lets a drag start between the elements.
  _contentTrans->Owner().AddComponent<Image>()->color = kClear;
}

void ScrollingPooledListBase::CreatePool() {
  if (!_contentTrans) throw std::logic_error("Must create UI structure first");
  _listElementUIPool =
      SceneObject::Create("ElementPool", GetTransform())->AddComponent<TemplatePool>();
  TemplatePool& pool = *_listElementUIPool;
  pool._templates = {{_listElementUITemplate, _listElementUIPoolSize}};
  pool._instanceName = "Element";
  pool._instanceContainerOverride = _contentTrans;
  pool._isEnableDefaultInstanceStateSetting = false;
  pool._OnSetInstanceStateAllocated.Subscribe(std::bind_front(SetElementShown, true));
  pool._OnSetInstanceStateFree.Subscribe(std::bind_front(SetElementShown, false));
}

}  // namespace sandfin
