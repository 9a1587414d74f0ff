/*
 * Drives one OpenAL source for one playing of a clip. Construction applies filters to a clip held
 * in memory and claims the source; a reverb may be added next, and the regular updates then set
 * gain, pitch and pan, and start the sound once its data is there. From then on a streamed clip is
 * fed by its stream, which also decides when it has ended, while any other plays from a single
 * device buffer.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/openal.h"

// The presets need the library's types.
#include <AL/efx-presets.h>

namespace sandfin {
namespace {

using Reverb = EFXEAXREVERBPROPERTIES;

// The order matters: preset numbers count from 1 into this table.
constexpr Reverb kRooms[] = {
    EFX_REVERB_PRESET_GENERIC,    EFX_REVERB_PRESET_PADDEDCELL,  EFX_REVERB_PRESET_ROOM,
    EFX_REVERB_PRESET_BATHROOM,   EFX_REVERB_PRESET_LIVINGROOM,  EFX_REVERB_PRESET_STONEROOM,
    EFX_REVERB_PRESET_AUDITORIUM, EFX_REVERB_PRESET_CONCERTHALL, EFX_REVERB_PRESET_CAVE,
    EFX_REVERB_PRESET_UNDERWATER,
};

// 2000 millibels are 20 decibels, a factor of 10; -2000 gives 0.1 and 0 gives 1.
float GainOf(float millibels) { return std::pow(10.0F, millibels / 2000); }

Reverb ReverbOf(const ReverbSettings& settings) {
  if (settings.preset >= 1 && settings.preset <= std::ssize(kRooms)) {
    return kRooms[settings.preset - 1];
  }
  // Any other preset number takes the custom settings. They are laid over the generic room, which
  // supplies the properties that are not set here.
  Reverb reverb = kRooms[0];
  reverb.flGain = GainOf(settings.room);
  reverb.flGainHF = GainOf(settings.roomHF);
  reverb.flGainLF = GainOf(settings.roomLF);
  reverb.flDecayTime = settings.decayTime;
  reverb.flDecayHFRatio = settings.decayHFRatio;
  reverb.flReflectionsGain = GainOf(settings.reflectionsLevel);
  reverb.flReflectionsDelay = settings.reflectionsDelay;
  reverb.flLateReverbGain = GainOf(settings.reverbLevel);
  reverb.flLateReverbDelay = settings.reverbDelay;
  // Diffusion and density come as percentages, while the effect takes 0 to 1.
  reverb.flDiffusion = settings.diffusion / 100;
  reverb.flDensity = settings.density / 100;
  reverb.flHFReference = settings.hfReference;
  reverb.flLFReference = settings.lfReference;
  return reverb;
}

void Configure(ALuint effect, const Reverb& reverb) {
  // The library ignores a value outside its range.
  const auto set = [effect](ALenum parameter, float value, float min, float max) {
    // Clamping gives the nearest allowed value, where an ignored one would leave the parameter as
    // it was: a decay time of 30 becomes 20.
    alEffectf(effect, parameter, Clamp(value, min, max));
  };
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
  set(AL_EAXREVERB_GAIN, reverb.flGain, 0, 1);
  set(AL_EAXREVERB_GAINHF, reverb.flGainHF, 0, 1);
  set(AL_EAXREVERB_GAINLF, reverb.flGainLF, 0, 1);
  set(AL_EAXREVERB_DECAY_TIME, reverb.flDecayTime, 0.1F, 20);
  set(AL_EAXREVERB_DECAY_HFRATIO, reverb.flDecayHFRatio, 0.1F, 2);
  set(AL_EAXREVERB_REFLECTIONS_GAIN, reverb.flReflectionsGain, 0, 3.16F);
  set(AL_EAXREVERB_REFLECTIONS_DELAY, reverb.flReflectionsDelay, 0, 0.3F);
  set(AL_EAXREVERB_LATE_REVERB_GAIN, reverb.flLateReverbGain, 0, 10);
  set(AL_EAXREVERB_LATE_REVERB_DELAY, reverb.flLateReverbDelay, 0, 0.1F);
  set(AL_EAXREVERB_DIFFUSION, reverb.flDiffusion, 0, 1);
  set(AL_EAXREVERB_DENSITY, reverb.flDensity, 0, 1);
  set(AL_EAXREVERB_HFREFERENCE, reverb.flHFReference, 1000, 20000);
  set(AL_EAXREVERB_LFREFERENCE, reverb.flLFReference, 20, 1000);
}

/// Scales what goes straight to the output, and leaves the reverb's share alone.
void SetDryGain(ALuint source, float gain) {
  ALuint filter = 0;
  alGenFilters(1, &filter);
  alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alFilterf(filter, AL_LOWPASS_GAIN, Clamp01(gain));
  alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));
  // Attaching a filter copies its settings into the source, so it can be deleted at once.
  alDeleteFilters(1, &filter);
}

}  // namespace

Voice::Voice(std::shared_ptr<AudioClip> clip, std::vector<std::unique_ptr<SampleProcessor>> filters)
    : _clip(std::move(clip)), _filters(std::move(filters)) {
  // The filtered samples go into a new clip, which leaves the shared one as it was for other
  // voices. A streamed clip keeps its filters for the stream to run block by block.
  if (!_clip->IsStreamed() && !_filters.empty()) {
    std::vector<float> samples = _clip->ReadSamples();
    for (const std::unique_ptr<SampleProcessor>& filter : _filters) filter->Process(samples);
    _clip =
        AudioClip::Create(_clip->Name(), std::move(samples), _clip->Channels(), _clip->Frequency());
    _filters.clear();
  }
  alGenSources(1, &_source);
  if (_source == 0) return;
  // Positions are relative to the device's listener, so the pan alone places the sound.
  alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, _clip->Channels() == 2);
}

Voice::~Voice() {
  // The stream gives its buffers back before the source goes.
  _stream.reset();
  // Once the device has closed, the source and slot names no longer stand for anything that could
  // be deleted.
  if (!AudioDevice::IsOpen()) return;
  if (_source != 0) alDeleteSources(1, &_source);
  if (_reverbSlot != 0) alDeleteAuxiliaryEffectSlots(1, &_reverbSlot);
}

void Voice::AddReverb(const ReverbSettings& settings) {
  if (_source == 0 || settings.preset == ReverbSettings::kOff) return;
  alGenAuxiliaryEffectSlots(1, &_reverbSlot);
  if (_reverbSlot == 0) return;
  ALuint effect = 0;
  alGenEffects(1, &effect);
  Configure(effect, ReverbOf(settings));
  alAuxiliaryEffectSloti(_reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect));
  // The slot took a copy of the effect's settings when it was attached, so the effect itself is no
  // longer needed.
  alDeleteEffects(1, &effect);
  // Direct channels would pass the reverb by.
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_FALSE);
  alSource3i(_source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(_reverbSlot), 0, AL_FILTER_NULL);
  SetDryGain(_source, GainOf(settings.dryLevel));
}

void Voice::Update(const Settings& settings) {
  if (_source == 0) return;
  alSourcef(_source, AL_GAIN, settings.gain);
  // OpenAL takes only pitches above zero, so a pitch of zero or less crawls at a hundredth of the
  // speed.
  alSourcef(_source, AL_PITCH, std::max(settings.pitch, 0.01F));
  const float pan = Clamp(settings.pan, -1, 1);
  // The point lies on a half circle of radius 1 in front of the listener, so panning leaves the
  // distance alone: a pan of 0.6 gives z = -0.8.
  alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  if (_stream) {
    _stream->SetLoops(settings.loops);
  } else if (!_clip->IsStreamed()) {
    // Looping is set on the source only for a clip in one buffer; on a streamed one it would
    // repeat the queued buffers, so the stream goes back to the start itself.
    alSourcei(_source, AL_LOOPING, settings.loops);
  }
  if (!_hasStarted) Start(settings.loops);
}

void Voice::Start(bool loops) {
  if (_clip->IsStreamed()) {
    const std::shared_ptr<const std::vector<float>> head = _clip->StreamHead();
    // Returning without marking the start makes the next update try again; the same holds for a
    // missing device buffer below.
    if (!head) return;
    // Only now that the source has its settings, so that it starts as loud as it should.
    _stream = std::make_unique<AudioStream>(
        AudioStream::Sound{_clip->_file, _clip->Frames(), _clip->Channels(), _clip->Frequency(),
                           head},
        _source, std::move(_filters), loops);
    _hasStarted = true;
    return;
  }
  const ALuint buffer = _clip->DeviceBuffer();
  if (buffer == 0) return;
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcePlay(_source);
  _hasStarted = true;
}

bool Voice::HasEnded() const {
  // A streamed source also stops when it runs out of buffers, so its state alone does not mean the
  // end.
  if (_stream) return _stream->HasEnded();
  ALint state = AL_STOPPED;
  if (_source != 0) alGetSourcei(_source, AL_SOURCE_STATE, &state);
  // A source not yet started is in the initial state, not stopped, so a voice waiting for its data
  // has not ended. A voice without a source counts as ended at once.
  return state == AL_STOPPED;
}

}  // namespace sandfin
