/*
 * Finds the link under a click and passes its id along a chain of handlers. Subscribers of the
 * event come first, then the virtual OnHandleLink, whose default calls the shared override or,
 * failing that, the device.
 */
#include "ui/input/hyperlink_handler.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "framework/singletons/facades.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {

void HyperlinkHandler::Describe(Type<HyperlinkHandler>& type) {
  type.Field("_linkText", &HyperlinkHandler::_linkText)
      .Field("_uiCameraOverride", &HyperlinkHandler::_uiCameraOverride)
      .Handler("HandleLink", &HyperlinkHandler::HandleLink);
}

void HyperlinkHandler::OnCreate() {
  // A text lets the pointer through unless it is told otherwise.
  if (const Ref<Text> text = LinkText()) text->raycastTarget = true;
}

void HyperlinkHandler::OnPointerClick(const PointerEvent& event) {
  const Ref<Text> text = LinkText();
  // Without a text the index is -1, the same as for no link, so nothing is handled.
  const int index = text ? text->LinkAt(event.position, UiCamera()) : -1;
  // A copy, since whoever handles the link may change the text.
  if (index >= 0) HandleLink(std::string(text->Info().links[index].id));
}

void HyperlinkHandler::HandleLink(const std::string& link) {
  // Any subscriber takes the link over entirely, and OnHandleLink is then not called.
  if (_OnHandleLink.HasSubscribers()) return _OnHandleLink.Raise(link);
  OnHandleLink(link);
}

void HyperlinkHandler::DefaultHandleLink(const std::string& link) {
  if (_sOpenUrlOverride) return _sOpenUrlOverride(link);
  Application::OpenUrl(link);
}

Ref<Text> HyperlinkHandler::LinkText() {
  // Looked up on first need and kept; while none is found, each call looks again.
  if (!_linkText) _linkText = GetComponent<Text>();
  return _linkText;
}

Ref<Camera> HyperlinkHandler::UiCamera() const {
  if (_uiCameraOverride) return _uiCameraOverride;
  const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  return facade ? facade->_pMainUICamera() : nullptr;
}

}  // namespace sandfin
