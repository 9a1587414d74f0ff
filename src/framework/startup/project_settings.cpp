#include "framework/startup/project_settings.h"

#include "framework/singletons/held_asset.h"

namespace sandfin {

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
  type.Field("delayAfterAppLaunch", &ProjectSettings::delayAfterAppLaunch)
      .Field("delayAfterFtue", &ProjectSettings::delayAfterFtue)
      .Field("delayAfterRewardVideo", &ProjectSettings::delayAfterRewardVideo)
      .Field("blockIfFtueRunning", &ProjectSettings::blockIfFtueRunning)
      .Field("isAgeRestricted", &ProjectSettings::isAgeRestricted)
      .Field("maxChildAge", &ProjectSettings::maxChildAge)
      .Field("isDesignedForFamilies", &ProjectSettings::isDesignedForFamilies)
      .Field("system", &ProjectSettings::system)
      .Field("version", &ProjectSettings::version)
      .Field("numSaveSlots", &ProjectSettings::numSaveSlots)
      .Field("useEncryption", &ProjectSettings::useEncryption)
      .Field("enablePushNotifications", &ProjectSettings::enablePushNotifications)
      .Field("enableRateApp", &ProjectSettings::enableRateApp)
      .Field("rateAppiOSStoreId", &ProjectSettings::rateAppiOSStoreId)
      .Field("enableHaptics", &ProjectSettings::enableHaptics)
      .Field("hapticsOutputLevel", &ProjectSettings::hapticsOutputLevel)
      .Field("configType", &ProjectSettings::configType);
}

Ref<ProjectSettings> ProjectSettings::Instance() {
  using Held = HeldAsset<ProjectSettings>;
  if (!Held::Get()) Held::Hold(Resources::Load<ProjectSettings>("ProjectSettings"));
  return Held::Get().get();
}

}  // namespace sandfin
