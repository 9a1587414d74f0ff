/*
 * Fills the screen facade with screens during startup and opens a first one. One startup job has
 * the facade copy a list of templates in a single batch, then asks for one screen by name. The
 * other, for the legacy startup, only asks for a screen by name, and skips even that while
 * requests keep a shared flag set.
 */
#include "ui/screens/screen_loader.h"

#include "framework/flow/boolean_state_requests.h"
#include "ui/screens/screen_facade.h"

namespace sandfin {
namespace {

bool isDisableAll = false;

// The requests write their combined state to isDisableAll, which startInitialising reads directly.
BooleanStateRequests& DisableRequests() {
  static BooleanStateRequests requests([](bool isDisabled) { isDisableAll = isDisabled; },
                                       [] { return isDisableAll; }, false);
  return requests;
}

}  // namespace

void ScreenLoaderInfo::Describe(Type<ScreenLoaderInfo>& type) {
  type.Field("screenBase", &ScreenLoaderInfo::screenBase)
      .Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad)
      .Shorthand("screenBase");
}

void ScreenLoader::Describe(Type<ScreenLoader>& type) {
  type.Base<InitializationObject>()
      .Field("keepAcrossScenes", &ScreenLoader::keepAcrossScenes)
      .Field("emulateLowMemInEditor", &ScreenLoader::emulateLowMemInEditor)
      .Field("screensToLoad", &ScreenLoader::screensToLoad);
}

Task<> ScreenLoader::Initialize() {
  if (keepAcrossScenes) Owner().KeepAcrossScenes();
  const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  facade->BeginRegisteringScreens();
  for (const ScreenLoaderInfo& info : screensToLoad) {
    if (info.screenBase) facade->LoadScreenTemplate(info.screenBase);
  }
  facade->EndRegisteringScreens();

  // Only the first marked entry counts: with B and C marked in the list A, B, C, B is shown and C
  // is merely loaded. The name is copied out because the list is cleared before the screen is
  // asked for.
  std::string firstShown;
  for (const ScreenLoaderInfo& info : screensToLoad) {
    if (info.screenBase && info.immediatelyShowOnLoad) {
      firstShown = info.screenBase->Name();
      break;
    }
  }
  // The screens are made once, so their templates may go at the next scene load.
  screensToLoad.clear();
  if (!firstShown.empty()) facade->ShowScreen(firstShown);
  co_return;
}

void ScreenDownloader::Describe(Type<ScreenDownloader>& type) {
  type.Field("_loader", &ScreenDownloader::_loader);
}

void ScreenFlowInit::Describe(Type<ScreenFlowInit>& type) {
  type.Base<InitialisationObject>()
      .Field("_screenName", &ScreenFlowInit::_screenName)
      .Field("_doClearHistory", &ScreenFlowInit::_doClearHistory);
}

void ScreenFlowInit::DisableAll(Ref<const Object> requester) {
  DisableRequests().RequestState(requester, 0, true);
}

void ScreenFlowInit::ReenableAll(Ref<const Object> requester) {
  DisableRequests().CancelRequest(requester, 0, true);
}

void ScreenFlowInit::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  // A disabled job skips the screen but still reaches FINISHED.
  if (!isDisableAll) {
    const Ref<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
    if (!facade) return Log::Error("[ScreenFlowInit] Screen Facade not found!");
    facade->ShowScreen(_screenName, _doClearHistory);
  }
  _currentState = InitialisationState::FINISHED;
}

}  // namespace sandfin
