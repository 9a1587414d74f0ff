#pragma once

#include "framework/legacy_startup/initialisation_object.h"
#include "framework/startup/initialization_object.h"

namespace sandfin {

class ScreenBase;

struct ScreenLoaderInfo {
  static void Describe(Type<ScreenLoaderInfo>& type);

  Ref<ScreenBase> screenBase;
  bool immediatelyShowOnLoad = false;
};

/// Makes the screens from their templates, in one batch, and shows the first that asks for it. It
/// depends on the `ScreenFacade`.
class ScreenLoader : public InitializationObject {
 public:
  static void Describe(Type<ScreenLoader>& type);

  Task<> Initialize() override;

  bool keepAcrossScenes = true;
  bool emulateLowMemInEditor = false;
  std::vector<ScreenLoaderInfo> screensToLoad;
};

/// Marks the loader whose screens would be downloaded.
class ScreenDownloader : public Component {
 public:
  static void Describe(Type<ScreenDownloader>& type);

 private:
  Ref<ScreenLoader> _loader;
};

/// A job of the legacy initialisation that shows a screen by name.
class ScreenFlowInit : public InitialisationObject {
 public:
  static void Describe(Type<ScreenFlowInit>& type);

  /// While any requester wants that, these jobs finish without showing anything.
  static void DisableAll(Ref<const Object> requester);
  static void ReenableAll(Ref<const Object> requester);

 private:
  void startInitialising() override;

  std::string _screenName;
  bool _doClearHistory = false;
};

}  // namespace sandfin
