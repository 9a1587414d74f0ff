/*
 * Makes the framework's types known to the engine and hooks its start-up functions into the phases
 * of the frame loop. RegisterFramework is the way in: it calls one local helper each for
 * lifecycle, fidelity and start-up, then registers the remaining types itself. The hooks are
 * handed over as functions and not called here. Save data takes another route, as a system of
 * TervaneSystems.
 */
#include "framework/registration.h"

#include "engine/scene/frame_loop.h"
#include "framework/fidelity/app_info.h"
#include "framework/fidelity/fidelity_facade.h"
#include "framework/fidelity/low_fidelity_components.h"
#include "framework/fidelity/low_fidelity_materials.h"
#include "framework/flow/static_frame_messages.h"
#include "framework/flow/timeout_helper.h"
#include "framework/legacy_startup/initialisation_facade.h"
#include "framework/legacy_startup/initialisation_proxy.h"
#include "framework/legacy_startup/web_gl_boot_params.h"
#include "framework/lifecycle/app_components.h"
#include "framework/lifecycle/app_lifecycle_handler.h"
#include "framework/lifecycle/app_open_close_events.h"
#include "framework/lifecycle/app_session_events.h"
#include "framework/lifecycle/deep_link_checker.h"
#include "framework/lifecycle/first_launch_checker.h"
#include "framework/lifecycle/session_monitor.h"
#include "framework/motion/scale_popper.h"
#include "framework/motion/smoothed_transform.h"
#include "framework/pools/template_pool.h"
#include "framework/save/tervane_save_data.h"
#include "framework/singletons/data_asset_registry.h"
#include "framework/spawning/object_spawner.h"
#include "framework/spawning/scene_object_pool.h"
#include "framework/startup/initialization_queue.h"
#include "framework/startup/level_scene_loader.h"
#include "framework/startup/project_settings.h"
#include "framework/startup/scene_loader.h"
#include "framework/startup/tervane_systems.h"
#include "framework/utility/basic_encryption.h"
#include "framework/utility/scene_object_reference.h"

namespace sandfin {
namespace {

void RegisterStartup() {
  // InitializationQueue and the Initialisation types below are separate, despite the
  // near-identical spelling, so both groups have to be listed.
  RegisterTypes<InitializationQueue, TervaneSystems, ProjectSettings, SceneLoader, LevelSceneLoader,
                TervaneDataAssetRegistry>();
  RegisterTypes<InitialisationFacade, InitialisationObject, InitialisationProxy, WebGLBootParams>();
  TervaneSystems::RegisterSystem("TervaneSaveData", 10, TervaneSaveData::Initialize);
  FrameLoop::Add(Phase::AfterFirstScene, InitialisationQueueCreator::SetupSceneListener);
}

void RegisterLifecycle() {
  RegisterTypes<AppLifecycleHandler::AppLifecycleHandler, KeepAcrossScenes, SetScreenSleepTimeout,
                RunFromMain, AppOpenCloseEvents, AppSessionEventsSettings,
                FirstLaunchCheckerSettings, StaticFrameMessages::ComponentImpl>();
  // The braces form an initializer list, so every hook in it must have the same function type; one
  // with another signature does not compile here. They are added in the order written, from
  // AutoInitialize to TimeoutHelper::Init.
  for (const auto hook : {AppLifecycleHandler::AutoInitialize, TervaneSessionMonitor::Init,
                          AppSessionEvents::Init, FirstLaunchChecker::CheckSetFirstLaunchValue,
                          DeepLinkChecker::Init, StaticFrameMessages::Init, TimeoutHelper::Init}) {
    FrameLoop::Add(Phase::BeforeFirstScene, hook);
  }
  // Unlike the hooks above, this one waits until the first scene is there.
  FrameLoop::Add(Phase::AfterFirstScene, NativeShareFacade::Init);
}

void RegisterFidelity() {
  RegisterTypes<FidelityFacade, DeactivateOnLowFidelity, SwapObjectOnLowFidelity,
                LowFidelityMaterialSwap, LowFidelityMaterialLookUp>();
  FrameLoop::Add(Phase::AfterFirstScene, AppInfo::Initialise);
}

}  // namespace

// The order of these calls decides the order in which hooks are added. For AfterFirstScene that is
// NativeShareFacade::Init, AppInfo::Initialise and then
// InitialisationQueueCreator::SetupSceneListener.
void RegisterFramework() {
  RegisterLifecycle();
  RegisterFidelity();
  RegisterStartup();
  RegisterTypes<TemplatePool, ScalePopper, SmoothedTransform, SceneObjectReference>();
  RegisterTypes<TervaneObjectPool, PooledObject, ObjectSpawner, BasicTemplateInstantiator>();
  RegisterTypes<BasicEncryption, BasicEncryptionSettings>();
}

}  // namespace sandfin
