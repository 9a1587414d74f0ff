#pragma once

#include "engine/canvas/pointer_event.h"

namespace sandfin {

class Text;

/// Turns a click on a link of a text into an event or, when nobody listens, opens its address.
class HyperlinkHandler : public Component, public IPointerClickHandler {
 public:
  using OpenUrl = std::function<void(const std::string&)>;

  static void Describe(Type<HyperlinkHandler>& type);

  /// Replaces the device's opening for all handlers; an empty function restores it.
  static void SetOpenURLFunction(OpenUrl openUrl) { _sOpenUrlOverride = std::move(openUrl); }

  /// The device opens only http and https addresses.
  static void DefaultHandleLink(const std::string& link);

  void HandleLink(const std::string& link);
  void OnPointerClick(const PointerEvent& event) override;

  Event<const std::string&> _OnHandleLink;

 protected:
  virtual void OnHandleLink(const std::string& link) { DefaultHandleLink(link); }
  void OnCreate() override;

 private:
  Ref<Text> LinkText();
  Ref<Camera> UiCamera() const;

  static inline OpenUrl _sOpenUrlOverride;

  Ref<Text> _linkText;  ///< By default the object's own.
  Ref<Camera> _uiCameraOverride;
};

}  // namespace sandfin
