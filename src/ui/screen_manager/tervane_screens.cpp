#include "ui/screen_manager/tervane_screens.h"

#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "framework/startup/system_registry.h"
#include "ui/screen_manager/screen_extensions.h"

namespace sandfin {
namespace {

using Screen = TervaneScreens::Screen;

constexpr std::string_view DEBUG_LOG_PREFIX = "[TervaneScreens] ";

bool IsCalled(ScreenData& data, const std::string& name) {
  if (data.screenTemplate && data.screenTemplate->Name() == name) return true;
  const TypeInfo* type = data.ScreenType();
  return type && (type->Name() == name || type->FullName() == name);
}

}  // namespace

const TypeInfo* ScreenData::ScreenType() {
  if (screenTypeName.empty() && screenTemplate) {
    screenTypeName = screenTemplate->GetType().FullName();
  }
  return FindType(screenTypeName);
}

void ScreenToLoad::Describe(Type<ScreenToLoad>& type) {
  type.Field("template", &ScreenToLoad::template_)
      .Field("immediatelyShow", &ScreenToLoad::immediatelyShow)
      .Shorthand("template");
}

void UI::ScreenLoader::Describe(Type<ScreenLoader>& type) {
  type.Base<InitializationObject>().Field("screensToLoad", &ScreenLoader::screensToLoad);
}

void TervaneScreens::Describe(Type<TervaneScreens>& type) {
  type.Base<InitializationObject>().Field("mainCanvasRoot", &TervaneScreens::mainCanvasRoot);
}

Task<> TervaneScreens::Initialize() {
  if (instance && instance.Get() != this) {
    Destroy(Owner());
    return {};
  }
  instance = this;
  ForgetScreens();
  Owner().KeepAcrossScenes();
  return {};
}

void TervaneScreens::OnDestroy() {
  if (instance.Get() != this) return;
  SystemRegistry::Unregister(this);
  instance = nullptr;
  ForgetScreens();
}

void TervaneScreens::ForgetScreens() {
  loadedScreens.clear();
  activeScreens.clear();
  screens.clear();
}

void TervaneScreens::OnFrame() {
  if (instance.Get() != this || !Application::Current().isMobile) return;
  if (!Input::WasKeyPressed(Key::Escape)) return;
  std::erase(activeScreens, nullptr);
  if (activeScreens.empty()) return;
  const Screen last = activeScreens.back();
  if (!last->OnBackButtonPressed()) ScreenExtensions::CloseScreen(last);
}

Task<> TervaneScreens::AddScreens(std::vector<ScreenToLoad> entries) {
  for (const ScreenToLoad& entry : entries) {
    screens.push_back({entry.template_});
    co_await NextFrame();
  }
  for (const ScreenToLoad& entry : entries) {
    if (!entry.immediatelyShow) continue;
    co_await ShowEntry({entry.template_}, /*closePrevious=*/true, /*unloadPrevious=*/false);
  }
}

Task<Screen> TervaneScreens::ShowScreen(std::string screenName, bool closePrevious,
                                        bool unloadPrevious) {
  const auto entry =
      std::ranges::find_if(screens, [&](ScreenData& data) { return IsCalled(data, screenName); });
  if (entry != screens.end()) co_return co_await ShowEntry(*entry, closePrevious, unloadPrevious);
  Log::Error("{} Screen '{}' not found.", DEBUG_LOG_PREFIX, screenName);
  co_return nullptr;
}

Task<Screen> TervaneScreens::ShowScreenOfType(const TypeInfo* type, bool closePrevious,
                                              bool unloadPrevious) {
  const auto entry = std::ranges::find(screens, type, &ScreenData::ScreenType);
  if (entry != screens.end()) co_return co_await ShowEntry(*entry, closePrevious, unloadPrevious);
  Log::Warning("{0} No screen found for type {1}", DEBUG_LOG_PREFIX, type->FullName());
  co_return nullptr;
}

Task<Screen> TervaneScreens::ShowEntry(ScreenData data, bool closePrevious, bool unloadPrevious) {
  const TypeInfo* type = data.ScreenType();
  if (!type) throw std::invalid_argument("A registered screen has neither a template nor a class.");
  Screen screen = FindLoaded(type->FullName());
  if (!screen) screen = co_await LoadScreenAsync(data.screenTemplate);
  co_return co_await ShowScreen(screen, closePrevious, unloadPrevious);
}

Screen TervaneScreens::FindLoaded(const std::string& key) {
  const auto entry = loadedScreens.find(key);
  return entry == loadedScreens.end() ? nullptr : entry->second;
}

Task<Screen> TervaneScreens::LoadScreenAsync(Screen screenTemplate) {
  if (!screenTemplate) {
    Log::Error("{} template is null.", DEBUG_LOG_PREFIX);
    co_return nullptr;
  }
  const std::string name = screenTemplate->GetType().FullName();
  if (const Screen loaded = FindLoaded(name)) {
    loaded->Owner().SetActive(false);
    co_return loaded;
  }
  const Screen screen = Instantiate(screenTemplate, {.parent = instance->mainCanvasRoot});
  screen->Owner().SetActive(false);
  screen->Owner().SetName(name);
  screen->OnLoaded();
  loadedScreens[name] = screen;
  co_return screen;
}

Task<Screen> TervaneScreens::ShowScreen(Screen screen, bool closePrevious, bool unloadPrevious) {
  if (!screen) co_return nullptr;
  screen->IsOpening = true;
  if (closePrevious) co_await CloseOthers(screen, unloadPrevious);
  if (!screen->IsShowing()) {
    screen->Owner().SetActive(true);
    screen->OnShowScreen();
    co_await screen->ShowTransition();
  }
  if (std::ranges::count(activeScreens, screen) == 0) activeScreens.push_back(screen);
  screen->IsOpening = false;
  co_return screen;
}

Task<> TervaneScreens::CloseOthers(Screen kept, bool unload) {
  for (const Screen& other : std::vector(activeScreens)) {
    // A layer may have gone already, along with its screen.
    if (!other || other == kept || std::ranges::count(activeScreens, other) == 0) continue;
    if (const std::string& key = other->GetType().FullName(); FindLoaded(key) == other) {
      CloseScreen(key, unload);
    } else {
      co_await RunClose(other, unload, {});
    }
  }
  activeScreens.clear();
}

void TervaneScreens::CloseScreen(const std::string& key, bool unload,
                                 std::function<void()> onClosed) {
  const Screen screen = FindLoaded(key);
  if (screen && !screen->IsClosing) RunClose(screen, unload, std::move(onClosed));
}

Task<> TervaneScreens::RunClose(Screen screen, bool unload, std::function<void()> onClosed) {
  screen->IsClosing = true;
  co_await screen->CloseTransition();
  if (!screen) co_return;
  screen->OnCloseScreen(unload);
  if (onClosed) onClosed();
  screen->Owner().SetActive(false);
  std::erase(activeScreens, screen);
  if (!unload) {
    screen->IsClosing = false;
    co_return;
  }
  screen->OnUnloaded();
  std::erase_if(loadedScreens, [&](const auto& entry) { return entry.second == screen; });
  Destroy(screen->Owner());
}

}  // namespace sandfin
