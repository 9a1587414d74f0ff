#include "ui/screen_manager/screen_extensions.h"

namespace sandfin::ScreenExtensions {

void CloseScreen(Ref<UI::ScreenBase> screen, bool unload, std::function<void()> onClosed) {
  if (!screen) return Log::Warning("Screen is null and cannot be closed.");
  TervaneScreens::CloseScreen(screen->GetType().FullName(), unload, std::move(onClosed));
}

Task<Ref<UI::ScreenBase>> AddLayerOfType(Ref<UI::ScreenBase> parent, const TypeInfo* type) {
  if (!parent) {
    Log::Error("AddLayer: Parent screen is null.");
    co_return nullptr;
  }
  if (const Ref<UI::ScreenBase> attached = parent->FindLayer(*type)) co_return attached;

  const Ref<UI::ScreenBase> layer =
      co_await TervaneScreens::ShowScreenOfType(type, /*closePrevious=*/false);
  if (!layer) co_return nullptr;
  // A second request during the layer's transition may have attached it meanwhile.
  if (!parent->FindLayer(*type)) parent->attachedLayers.push_back(layer);
  layer->Owner().SetActive(parent->IsShowing());
  co_return layer;
}

void RemoveLayerOfType(Ref<UI::ScreenBase> parent, Ref<UI::ScreenBase> layer, const TypeInfo& type,
                       bool unload) {
  if (!parent) return Log::Error("RemoveLayer: Parent screen is null.");
  if (!layer) return Log::Error("RemoveLayer: Layer is null.");
  if (std::erase(parent->attachedLayers, layer) == 0) {
    Log::Warning("RemoveLayer: The specified layer is not attached to the parent.");
  }
  TervaneScreens::CloseScreen(type.FullName(), unload);
}

}  // namespace sandfin::ScreenExtensions
