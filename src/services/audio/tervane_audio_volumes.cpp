/*
 * Sets, mutes and stores the volume of each mixer channel. Callers work with shares from 0 to 1,
 * which `SetMixerVolume` turns into decibels and `InternalGetVolume` turns back. A muted channel
 * has an entry in `mutedChannelVolume` that holds its volume until it is unmuted, and the mixer
 * stays silent meanwhile.
 */
#include "engine/platform/preferences.h"
#include "services/audio/tervane_audio.h"

namespace sandfin {
namespace {

/// Each name is both the mixer's parameter and the key in the preferences.
const std::map<eMixerChannel, std::string> VOLUME_PARAM_MAP = {
    {eMixerChannel::MASTER, "MasterVolume"},
    {eMixerChannel::MUSIC, "MusicVolume"},
    {eMixerChannel::SFX, "SFXVolume"},
    {eMixerChannel::GUI, "GUIVolume"},
};

constexpr float kSilence = AudioMixerGroup::kSilentDecibels;

}  // namespace

void TervaneAudio::SetVolume(eMixerChannel channel, float volume) {
  Instance->InternalSetVolume(channel, volume);
}

void TervaneAudio::LoadVolumes() {
  for (const auto& [channel, name] : VOLUME_PARAM_MAP) {
    // A channel with no stored value keeps what the mixer has now.
    InternalSetVolume(channel, Preferences::GetFloat(name, InternalGetVolume(channel)));
  }
}

void TervaneAudio::SaveVolumes() {
  for (const auto& [channel, name] : VOLUME_PARAM_MAP) {
    const bool isMuted = mutedChannelVolume.contains(channel);
    // The mixer reads as 0 while muted, so the remembered volume is stored instead; otherwise the
    // mute would outlast the run as a lost setting.
    Preferences::SetFloat(name, isMuted ? mutedChannelVolume[channel] : InternalGetVolume(channel));
  }
  Preferences::Save();
}

// Linear in decibels: 0 gives `kSilence`, 1 gives 0 dB and 0.5 lies halfway between them. A
// channel that is not in the map makes `at` throw.
void TervaneAudio::SetMixerVolume(eMixerChannel channel, float volume) {
  if (mainMixer) mainMixer->SetFloat(VOLUME_PARAM_MAP.at(channel), Lerp(kSilence, 0, volume));
}

void TervaneAudio::InternalSetVolume(eMixerChannel channel, float volume) {
  Preferences::SetFloat(VOLUME_PARAM_MAP.at(channel), volume);
  if (mutedChannelVolume.contains(channel)) {
    mutedChannelVolume[channel] = Clamp01(volume);
  } else {
    SetMixerVolume(channel, volume);
  }
}

float TervaneAudio::InternalGetVolume(eMixerChannel channel) const {
  if (!mainMixer) return 1;
  return InverseLerp(kSilence, 0, mainMixer->GetFloat(VOLUME_PARAM_MAP.at(channel)).value_or(0));
}

void TervaneAudio::InternalMuteChannel(eMixerChannel channel) {
  // `try_emplace` keeps an existing entry, so muting twice does not replace the remembered volume
  // with 0.
  mutedChannelVolume.try_emplace(channel, InternalGetVolume(channel));
  SetMixerVolume(channel, 0);
}

void TervaneAudio::InternalUnMuteChannel(eMixerChannel channel) {
  // `extract` removes the entry and hands it over in one step; for a channel that is not muted it
  // is empty and nothing changes.
  if (const auto muted = mutedChannelVolume.extract(channel))
    SetMixerVolume(channel, muted.mapped());
}

}  // namespace sandfin
