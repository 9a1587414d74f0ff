/*
 * Keeps the enabled listeners in the order they were enabled; the last is current, and disabling
 * it hands hearing back to the one before.
 */
#include "engine/audio/audio_listener.h"

namespace sandfin {
namespace {

std::vector<Ref<AudioListener>> enabledListeners;

}  // namespace

Ref<AudioListener> AudioListener::Current() {
  return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::OnEnable() { enabledListeners.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(enabledListeners, Ref(this)); }

}  // namespace sandfin
