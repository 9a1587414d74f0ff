#pragma once

#include "ui/screen_manager/tervane_screens.h"

/// Closes screens, and attaches and detaches their layers, through `TervaneScreens`.
namespace sandfin::ScreenExtensions {

void CloseScreen(Ref<UI::ScreenBase> screen, bool unload = false,
                 std::function<void()> onClosed = {});

Task<Ref<UI::ScreenBase>> AddLayerOfType(Ref<UI::ScreenBase> parent, const TypeInfo* type);
void RemoveLayerOfType(Ref<UI::ScreenBase> parent, Ref<UI::ScreenBase> layer, const TypeInfo& type,
                       bool unload);

/// Shows the screen `T` and attaches it, unless the parent has such a layer already.
template <std::derived_from<UI::ScreenBase> T>
Task<Ref<T>> AddLayerToScreen(Ref<UI::ScreenBase> parent) {
  const Ref<UI::ScreenBase> layer = co_await AddLayerOfType(parent, &TypeOf<T>());
  co_return layer.As<T>();
}

/// Detaches the layer, and starts to close the screen whose class is exactly `T`.
template <std::derived_from<UI::ScreenBase> T>
Task<> RemoveLayerFromScreen(Ref<UI::ScreenBase> parent, Ref<T> layer, bool unload = false) {
  RemoveLayerOfType(parent, layer, TypeOf<T>(), unload);
  return {};
}

}  // namespace sandfin::ScreenExtensions
