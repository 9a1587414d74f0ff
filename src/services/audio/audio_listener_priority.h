#pragma once

#include "engine/audio/audio_listener.h"

namespace sandfin {

/// Of the listeners that have one of these beside them, leaves on only the one with the highest
/// priority; of equals, the oldest.
class AudioListenerPriority final : public Component {
 public:
  static void Describe(Type<AudioListenerPriority>& type);

 private:
  static void Refresh();

  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void OnDestroy() override { std::erase(_instances, Ref(this)); }

  static inline std::vector<Ref<AudioListenerPriority>> _instances;
  static inline int _noRefreshCounter = 0;

  int _priority = 0;
  Ref<AudioListener> _listener;
};

}  // namespace sandfin
