#pragma once

#include <string>

#include "engine/scene/content.h"

namespace sandfin {

enum class eSaveDataSystem { PreferenceStore, JSON, Binary, CloudSave };
enum class eRemoteConfigType { None, StaticOnly, RemoteWithStaticFallback };

/// The resource "ProjectSettings", which every pack must have.
class ProjectSettings : public Asset {
 public:
  static void Describe(Type<ProjectSettings>& type);

  /// None without the resource, so that a caller fails with an exception where it reads a setting.
  static Ref<ProjectSettings> Instance();

  float delayAfterAppLaunch = 10;
  float delayAfterFtue = 5;
  float delayAfterRewardVideo = 15;
  bool blockIfFtueRunning = true;
  bool isAgeRestricted = false;
  int maxChildAge = 17;
  bool isDesignedForFamilies = false;
  eSaveDataSystem system = eSaveDataSystem::PreferenceStore;
  int version = 1;
  int numSaveSlots = 1;
  bool useEncryption = false;  ///< Only a digest. Switching it on discards saves made without.
  bool enablePushNotifications = false;
  bool enableRateApp = false;
  std::string rateAppiOSStoreId;
  bool enableHaptics = true;
  float hapticsOutputLevel = 1;
  eRemoteConfigType configType = eRemoteConfigType::RemoteWithStaticFallback;
};

}  // namespace sandfin
