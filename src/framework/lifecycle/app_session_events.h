#pragma once

#include "engine/core/event.h"
#include "framework/singletons/resource_loaded_settings.h"

namespace sandfin {

/// Decides at every open whether a new session begins or the last one goes on, and stores that
/// and the session's length in the preferences.
namespace AppSessionEvents {

struct Settings {
  static void Describe(Type<Settings>& type);

  float _appClosedLengthMaxSecs = 600;  ///< A longer absence ends the session.
};

inline Event<> _onSessionBegin;
inline Event<> _onSessionResume;

/// Raised at the open that finds the last session too old, just before the next one begins.
inline Event<> _onSessionEnd;

void Init();

}  // namespace AppSessionEvents

class AppSessionEventsSettings
    : public ResourceLoadedSettings<AppSessionEventsSettings, AppSessionEvents::Settings> {};

}  // namespace sandfin
