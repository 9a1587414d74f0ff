#pragma once

#include "services/audio/audio_database.h"

namespace sandfin::AudioUtils {

/// Switches off every filter on the source's object.
void RemoveEffects(AudioSource& source);

/// Leaves just these filters on, reusing those that the source's object already has.
void ApplyEffects(AudioSource& source, const std::vector<AudioEffectSettings>& effects);

/// The clip followed by silence. The last hundred made are kept, by the clip's name.
std::shared_ptr<AudioClip> CreateClipWithTail(const std::shared_ptr<AudioClip>& clip,
                                              float tailSeconds);

/// Lets go of the kept clips, at shutdown.
void ClearTailCache();

}  // namespace sandfin::AudioUtils
