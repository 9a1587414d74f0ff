/*
 * Keeps a shared list of the components that have a listener and switches on just the winner's
 * listener whenever one of them is enabled or disabled.
 */
#include "services/audio/audio_listener_priority.h"

namespace sandfin {

void AudioListenerPriority::Describe(Type<AudioListenerPriority>& type) {
  type.Field("_priority", &AudioListenerPriority::_priority);
}

void AudioListenerPriority::OnCreate() {
  _listener = GetComponent<AudioListener>();
  if (!_listener) {
    Log::Error("There is no AudioListener attached to this object");
    return Destroy(this);
  }
  _instances.emplace_back(this);
}

void AudioListenerPriority::Refresh() {
  // Switching listeners below could lead back here, and the counter makes such a nested call
  // return at once.
  if (_noRefreshCounter > 0) return;
  Ref<AudioListenerPriority> winner;
  for (const Ref<AudioListenerPriority>& instance : _instances) {
    if (!instance->_listener || !instance->IsActiveAndEnabled()) continue;
    // The strict comparison keeps the earlier of equals: with priorities 1, 5 and 5 the second
    // wins.
    if (!winner || instance->_priority > winner->_priority) winner = instance;
  }
  ++_noRefreshCounter;
  for (const Ref<AudioListenerPriority>& instance : _instances) {
    if (instance->_listener) instance->_listener->SetEnabled(instance == winner);
  }
  --_noRefreshCounter;
}

}  // namespace sandfin
