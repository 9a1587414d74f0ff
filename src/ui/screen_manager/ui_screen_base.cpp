#include "ui/screen_manager/ui_screen_base.h"

#include "engine/platform/display.h"
#include "ui/screen_manager/screen_extensions.h"

namespace sandfin::UI {
namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[ScreenBase] ";

}  // namespace

void ScreenBase::Describe(Type<ScreenBase>& type) {
  type.Field("screenSafeRect", &ScreenBase::screenSafeRect)
      .Field("attachedLayers", &ScreenBase::attachedLayers);
}

Task<> ScreenBase::ShowTransition() {
  return RunWithLayers(&ScreenBase::ShowTransition, &ScreenBase::OnShowTransition);
}

Task<> ScreenBase::CloseTransition() {
  return RunWithLayers(&ScreenBase::CloseTransition, &ScreenBase::OnCloseTransition);
}

Task<> ScreenBase::RunWithLayers(Transition ofLayers, Transition own) {
  std::vector<Task<>> transitions;
  for (const Ref<ScreenBase>& layer : std::vector(attachedLayers)) {
    if (layer && layer->IsActiveAndEnabled()) transitions.push_back(std::invoke(ofLayers, *layer));
  }
  transitions.push_back(std::invoke(own, this));
  return WhenAll(std::move(transitions));
}

void ScreenBase::Close(bool unload, std::function<void()> onClosed) {
  ScreenExtensions::CloseScreen(this, unload, std::move(onClosed));
}

void ScreenBase::OnShowScreen() {
  for (const Ref<ScreenBase>& layer : std::vector(attachedLayers)) {
    TervaneScreens::ShowScreen(layer, /*closePrevious=*/false);
  }
}

void ScreenBase::OnCloseScreen(bool isUnloaded) {
  for (const Ref<ScreenBase>& layer : std::vector(attachedLayers)) {
    ScreenExtensions::CloseScreen(layer, isUnloaded);
  }
}

bool ScreenBase::OnBackButtonPressed() {
  Close(/*unload=*/false);
  return true;
}

Ref<ScreenBase> ScreenBase::FindLayer(const TypeInfo& type) const {
  for (const Ref<ScreenBase>& layer : attachedLayers) {
    if (layer && type.IsInstance(*layer)) return layer;
  }
  return nullptr;
}

void ScreenBase::AddLayer(const TypeInfo& type) {
  if (FindLayer(type)) {
    return Log::Info("{} Layer of type {} is already attached.", DEBUG_LOG_PREFIX, type.Name());
  }
  ScreenExtensions::AddLayerOfType(this, &type);
}

void ScreenBase::RemoveLayer(const TypeInfo& type) {
  if (const Ref<ScreenBase> layer = FindLayer(type)) {
    return ScreenExtensions::RemoveLayerOfType(this, layer, type, /*unload=*/false);
  }
  Log::Warning("{} No attached layer of type {} was found to remove.", DEBUG_LOG_PREFIX,
               type.FullName());
}

void ScreenBase::ApplySafeArea() {
  if (!screenSafeRect) return;
  if (Display::SafeArea() == lastSafeArea && Display::Size() == lastScreenSize) return;
  lastSafeArea = Display::SafeArea();
  lastScreenSize = Display::Size();
  const Vec2 size(lastScreenSize);
  screenSafeRect->SetAnchors(lastSafeArea.Min() / size, lastSafeArea.Max() / size);
}

}  // namespace sandfin::UI
