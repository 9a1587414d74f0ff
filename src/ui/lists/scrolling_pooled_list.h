#pragma once

#include "engine/canvas/scroll_rect.h"

namespace sandfin {

class TemplatePool;

/// A scroll view for long lists, in which only the elements near the viewport exist. It builds
/// whichever of its viewport, content, scroll view and pool the designer has not provided.
class ScrollingPooledListBase : public Component {
 public:
  /// Says what the elements show.
  class IOwner {
   public:
    virtual ~IOwner() = default;
    virtual int _pElementCount() const = 0;
    virtual void InitialiseElementUI(Ref<SceneObject> elementUI, int elementIdx) = 0;
    virtual void UninitialiseElementUI(Ref<SceneObject> elementUI, int elementIdx) = 0;
  };

  static void Describe(Type<ScrollingPooledListBase>& type);

  void ManualRefresh();

  /// Has the owner fill every present element anew.
  void FullReset();
  void OnElementCountChanged();
  void ForEachActiveElement(const std::function<void(Ref<SceneObject>, int)>& action) const;

  /// Where the element begins along the content's axis: negative for a vertical list.
  float GetElementPosition(int elementIdx) const;

  Ref<ScrollRect> _pScrollRect() const { return _scrollRect; }
  float _pListElementSize() const { return _listElementSize; }

 protected:
  virtual RectAxis _pScrollAxis() const = 0;

  void OnCreate() override;
  void OnEnable() override { ManualRefresh(); }
  void OnFrame() override;

 private:
  /// The default value marks a free slot.
  struct ActiveElementUI {
    Ref<SceneObject> _go;
    int _idx = -1;
  };

  bool IsVertical() const { return _pScrollAxis() == RectAxis::Vertical; }
  float Along(Vec2 vector) const { return vector[IndexOf(_pScrollAxis())]; }
  float Pitch() const { return _listElementSize + _listElementSpacing; }
  float InsetOf(int elementIdx) const;

  void CreateStructure();
  void CreateContent();
  void CreatePool();

  void RefreshViewport();
  void RefreshContentSize();
  void RefreshWindowStart();
  void RefreshWindowSize();
  void RefreshAllocation();
  void CreateElementUI(int elementIdx);
  void Place(RectTransform& element, int elementIdx) const;
  void ReturnElementUIsOutside(int first, int last);

  Ref<Object> _owner;  ///< An `IOwner`, or a scene object that has one.
  Ref<SceneObject> _listElementUITemplate;
  int _listElementUIPoolSize = 0;
  Padding _listPadding;
  float _listElementSpacing = 0;
  int _listElementAllocPadding = 0;  ///< Extra elements beyond each end of the viewport.
  int _maskSoftness = 0;
  bool _setElementAnchoring = true;
  Ref<RectTransform> _scrollRectTrans;
  Ref<RectTransform> _contentTrans;
  Ref<ScrollRect> _scrollRect;
  Ref<TemplatePool> _listElementUIPool;

  Ref<IOwner> _ownerInt;
  std::vector<ActiveElementUI> _activeElementUIs;
  float _viewportSize = 0;
  float _listElementSize = 0;
  int _activeElementFirst = 0;
  int _activeElementCountTarget = 0;
};

class HorizontalScrollingPooledList : public ScrollingPooledListBase {
 protected:
  RectAxis _pScrollAxis() const override { return RectAxis::Horizontal; }
};

class VerticalScrollingPooledList : public ScrollingPooledListBase {
 protected:
  RectAxis _pScrollAxis() const override { return RectAxis::Vertical; }
};

}  // namespace sandfin
