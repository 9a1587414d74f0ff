/*
 * Connects the services to the rest of the program in one call: it registers their types and
 * start-up systems, fills the shared `ServiceLinks`, and adds hooks to phases of the frame loop.
 */
#include "services/registration.h"

#include "engine/scene/frame_loop.h"
#include "framework/service_links.h"
#include "framework/startup/tervane_systems.h"
#include "services/analytics/tervane_analytics.h"
#include "services/audio/audio_listener_priority.h"
#include "services/audio/audio_utils.h"
#include "services/audio/tervane_audio.h"
#include "services/clock/internet_check_facade.h"
#include "services/clock/internet_time.h"
#include "services/clock/tervane_time.h"
#include "services/cloud/tervane_cloud_save.h"
#include "services/downloads/global_download_queue.h"
#include "services/locale/tervane_locale.h"
#include "services/localisation/localised_text.h"
#include "services/localisation/tervane_localisation.h"

namespace sandfin {

void RegisterServices() {
  RegisterTypes<AudioDatabase, AudioListenerPriority, InternetCheckFacade, InternetTime,
                LocalisedTextBinder, LocalisedTextLabel, TervaneAudio>();
  RegisterTypes<GlobalDownloadQueue, UpdateForwarder>();
  // `Initialize` is handed over as a function that returns a task, so its caller can tell when the
  // texts are ready.
  TervaneSystems::RegisterSystem("TervaneLocalisation", 200, &TervaneLocalisation::Initialize);
  TervaneSystems::RegisterSystem("TervaneAnalytics", 325, &TervaneAnalytics::Initialize);

  ServiceLinks& links = ServiceLinks::Get();
  // The links hold functions, not results: the cloud data and the time are read when a link is
  // called, not here.
  links.saveToCloud = TervaneCloudSave::Save;
  links.loadFromCloud = TervaneCloudSave::Read;
  links.trustedUtcNow = TervaneTime::GetTimeUtc;
  links.internetNowLocal = InternetTime::_pFallbackNowLocal;
  links.loadLocalBundle = GlobalDownloadQueue::LoadLocalBundle;

  // This hook returns at once and leaves the lookup running, so the first scene may ask for a
  // country before there is a result and then gets the culture's.
  FrameLoop::Add(Phase::BeforeFirstScene, TervaneLocale::Initialize);
  FrameLoop::Add(Phase::AfterFirstScene, InternetCheckFacade::Init);
  FrameLoop::Add(Phase::AfterFirstScene, TervaneTime::Init);
  FrameLoop::Add(Phase::Shutdown, AudioUtils::ClearTailCache);
}

}  // namespace sandfin
