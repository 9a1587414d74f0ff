/*
 * Builds the core pages of the debug menu. Each page function makes one page, gives it texts and
 * buttons, and returns it; `SystemInfoPage` nests two others, and `MakeCorePages` lists those at
 * the top. The buttons hold closures that act on the engine or put a result into their page's info
 * text. The snapshots behind the asset report are kept by `AssetLogger`, not by the page.
 */
#include "debug/legacy_menu/built_in_pages.h"

#include "debug/assets/asset_logger.h"
#include "debug/legacy_menu/scene_hierarchy_page.h"
#include "debug/legacy_menu/two_info_columns_page.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"
#include "framework/fidelity/app_info.h"
#include "framework/fidelity/device_analyser.h"
#include "framework/lifecycle/app_components.h"
#include "framework/lifecycle/first_launch_checker.h"
#include "framework/utility/file_helper.h"

namespace sandfin {
namespace {

constexpr std::string_view NEW_LINE = TervaneDebugMenu::NEW_LINE;
// The slots are numbered from 0 in the code and from 1 on the buttons.
constexpr int kSnapshotSlots = 3;

// On a first launch the lines about the first version and its time are left out.
std::string VersionText() {
  const std::string version = AppVersionFacade::_pAppVersionString();
  if (FirstLaunchChecker::_pIsFirstLaunch()) return Format("Version: {} (FIRST LAUNCH)\n", version);
  return Format("Version: {}\nFirst Launch Version: {}\nFirst Launch Time: {}\n", version,
                FirstLaunchChecker::_pFirstLaunchVersion(),
                FirstLaunchChecker::_pFirstLaunchTime());
}

std::string CapabilityText(std::initializer_list<std::string_view> names) {
  // This is a copy, so the facts set below change nothing in `AppInfo`. Its keys are views that
  // must outlive it, which the literals used here do.
  OrderedMap<std::string_view, std::string> facts = AppInfo::All();
  facts["SystemMemorySize"] = ToText(ThisDevice().memoryMegabytes);
  facts["GraphicsMemorySize"] = ToText(DeviceAnalyser::GraphicsMegabytes());
  // Every context that the renderer accepts can do these.
  for (const char* name :
       {"SupportsImageEffects", "SupportsRenderTextures", "SupportsRenderToCubemap"}) {
    // These three facts follow the window: they are false until it is open.
    facts[name] = ToText(Window::IsOpen());
  }

  std::string text;
  // The lines come in the order of `names`, so each column decides what it shows and where.
  for (const std::string_view name : names) text += Format("{}: {}{}", name, facts[name], NEW_LINE);
  return text;
}

std::string DeviceColumn() {
  return CapabilityText({"DeviceModel", "DeviceName", "DeviceType", "MaxTextureSize", "NpotSupport",
                         "OperatingSystem", "ProcessorCount", "ProcessorType", "SystemMemorySize",
                         "SupportedRenderTargetCount", "Supports3DTextures",
                         "SupportsAccelerometer", "SupportsComputeShaders", "SupportsGyroscope"});
}

std::string GraphicsColumn() {
  return CapabilityText({"SupportsImageEffects", "SupportsLocationService",
                         "SupportsRenderTextures", "SupportsRenderToCubemap", "SupportsShadows",
                         "SupportsSparseTextures", "SupportsVibration", "GraphicsDeviceID",
                         "GraphicsDeviceName", "GraphicsDeviceType", "GraphicsDeviceVendor",
                         "GraphicsDeviceVendorID", "GraphicsDeviceVersion", "GraphicsMemorySize",
                         "GraphicsMultiThreaded", "GraphicsShaderLevel"});
}

DebugPage QualityPage() {
  const auto page = std::make_shared<TervaneDebugMenu>("QUALITY");
  page->AddInfoTextFunction([] { return "Level:\t" + Quality::Current().name; }, true);
  int level = 0;
  for (const std::string& name : Quality::Names()) {
    // The capture takes the present number for this button and then steps the outer one. The first
    // name gets 0 and the second 1, so a button passes on its name's place in `Names()`.
    page->NewButton(name, [level = level++] { Quality::SetLevel(level); });
  }
  return page;
}

DebugPage DeviceAnalyserPage() {
  const auto page = std::make_shared<TervaneDebugMenu>("DEVICE ANALYSER");
  // The analyser lives inside the closure, which must be `mutable` to fill it. The first call
  // calculates the scores and later calls on the same closure reuse them, so the figures do not
  // follow later changes. The casts to `int` drop any fraction.
  const auto scores = [analyser = std::optional<DeviceAnalyser>()]() mutable {
    if (!analyser) analyser.emplace().CalculateScores();
    return Format(
        "OVERALL SCORE: {1}{0}Processor Score: {2}{0}RAM Score: {3}{0}Graphics RAM Score: {4}",
        NEW_LINE, int(analyser->_pOverallScore()), int(analyser->_pProcessorScore()),
        int(analyser->_pRAMScore()), int(analyser->_pGraphicsRAMScore()));
  };
  page->AddInfoTextFunction(scores, true);
  return page;
}

DebugPage SystemInfoPage() {
  const auto page = std::make_shared<TervaneDebugMenu_TwoInfoColumns>("SYSTEM INFO");
  page->AddInfoTextFunction(DeviceColumn, GraphicsColumn, false);
  // Both subpages are built together with this one, so the quality names are read now and not when
  // their page is opened.
  page->NewButton(QualityPage());
  page->NewButton(DeviceAnalyserPage());
  return page;
}

DebugPage BuildInfoPage() {
  const auto page = std::make_shared<TervaneDebugMenu>("BUILD INFO");
  page->AddInfoTextFunction([] { return ""; }, false);
  return page;
}

DebugPage SceneLoaderPage() {
  const auto page = std::make_shared<TervaneDebugMenu>("SCENE LOADER");
  for (const std::string& scene : Scenes::All()) {
    // Each button keeps its own copy of the name, because the loop's reference is gone by the time
    // it is pressed.
    page->NewButton(scene, [scene] { Scenes::Load(scene); });
  }
  return page;
}

void SaveAssetReport(TervaneDebugMenu& page) {
  // The name holds the time to the second, so reports saved within the same second share a path.
  const std::filesystem::path path =
      Application::DataFolder() /
      Format("asset_report_{}.txt", DateTime::Now().ToString("dd-MM-yy_HH.mm.ss"));
  const bool isSaved = FileHelper::WriteTextFile(path, AssetLogger::CreateSnapshot().ToString());
  // Both messages take the path in their one placeholder. A failed write is told on the page and
  // throws nothing here.
  page._pInfoText(Format(isSaved ? "File saved to \"{}\"" : "Could not write \"{}\"", path));
}

void UnloadUnusedAssets(TervaneDebugMenu& page) {
  // The count takes in objects of every kind, not assets alone: 120 before and 100 after give 20.
  // Only the number is kept across the unloading, so this function holds no references to the
  // objects meanwhile.
  const auto before = std::ssize(AllObjects());
  Content::UnloadUnusedAssets();
  page._pInfoText(Format("Assets unloaded: {}", before - std::ssize(AllObjects())));
}

void AddSnapshotButtons(TervaneDebugMenu& page, int slot) {
  // The label is a function, so that it can show the time of a snapshot saved after the page was
  // built. An empty slot shows no second line.
  const auto label = [slot] {
    const AssetLogger::Snapshot* saved = AssetLogger::GetSavedSnapshot(slot);
    return Format("Save snapshot {}{}", slot + 1, saved ? "\n" + saved->_timeStamp.ToString() : "");
  };
  page.NewButton(label, [slot] { AssetLogger::SaveSnapshot(slot); });
  page.NewButton(Format("Diff with snapshot {}", slot + 1), [&page, slot] {
    // An empty slot gives no difference, and the info text is then set to nothing. Otherwise the
    // saved snapshot is compared with one taken at this press, and stays as it was.
    const auto diff = AssetLogger::GetDiffWithSavedSnapshot(slot);
    page._pInfoText(diff ? diff->ToString(/*asDiff=*/true) : "");
  });
}

DebugPage AssetReportPage() {
  const auto made = std::make_shared<TervaneDebugMenu>("ASSET REPORT");
  // The buttons capture the page by reference. They belong to that page, and a shared pointer
  // inside them would make the page own itself and never be freed.
  TervaneDebugMenu& page = *made;
  page.NewButton("Show asset report",
                 [&page] { page._pInfoText(AssetLogger::CreateSnapshot().ToString()); });
  page.NewButton("Save asset report to file", [&page] { SaveAssetReport(page); });
  page.NewButton("Unload unused assets", [&page] { UnloadUnusedAssets(page); });
  for (int slot = 0; slot < kSnapshotSlots; ++slot) AddSnapshotButtons(page, slot);
  return made;
}

}  // namespace

TervaneDebugMenu_MainMenu::TervaneDebugMenu_MainMenu(std::string title)
    : TervaneDebugMenu(std::move(title)) {
  // `VersionText` is passed as a function and not as a finished text, so the constructor itself
  // does not ask for the version.
  AddInfoTextFunction(VersionText, false);
}

std::vector<DebugPage> MakeCorePages() {
  // Each call builds new pages, with info texts of their own, but their snapshot buttons all work
  // on the same saved slots.
  return {SystemInfoPage(), BuildInfoPage(),
          std::make_shared<TervaneDebugMenu_SceneHierarchy>("SCENE HIERARCHY"), SceneLoaderPage(),
          AssetReportPage()};
}

}  // namespace sandfin
